#pragma once

#include <QString>

/// The cipher of stored connection credentials (proxy user names, passwords and domains in config.ini and
/// connections.ini).
///
/// Stored form: the Base64 text of the credential's UTF-8 bytes, zero-padded to whole 16-byte blocks and enciphered
/// block by block (ECB) with AES-256. The key is the MD5 digest of one pass phrase followed by that of another. The
/// length is not stored: the first zero byte ends the text, so a credential cannot contain one.
///
/// This keeps credentials out of plain sight in the files; anyone who has the pass phrases can read them. The pass
/// phrases are settings (see `ConfigurationManager`), which default to the built-in texts below.
///
/// Every operation may be called on any thread; the key is computed once, on first use, under a lock.
class InternetTools {
public:
    static constexpr QLatin1StringView DEFAULT_PASS_PHRASE_1{"Q+3kZYj9i3U7-9UFRZ2gwY%3EajO"};
    static constexpr QLatin1StringView DEFAULT_PASS_PHRASE_2{"XAk=4o%G49nB9_yMidi6:fK4m@.B9Ot"};

    InternetTools() = delete;

    /// An empty text for an empty one.
    static QString encodePassword(const QString& text);
    /// An empty text for an empty one, and for a text whose decoding is not a whole number of blocks.
    static QString decodePassword(const QString& text);

    /// Computes the key from the pass phrases in force, replacing the one in use.
    static void preparePasswordsKey();
    /// Replaces the pass phrases, and so the key. Texts stored under the former ones no longer decode.
    static void setPassPhrases(const QString& first, const QString& second);
};
