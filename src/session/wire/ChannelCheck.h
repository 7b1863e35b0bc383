#pragma once

#include <QByteArray>

#include <string_view>

/// The check service of a session server. Before every session channel a client proves that its connection reaches
/// the server: it sends `kServiceByte`, then the probe (a five-letter word, carriage return and line feed), and reads
/// once; the server answers with its five-letter answer word in one write and closes. A connection whose first byte is
/// `kChannelByte` is a real session channel instead.
///
/// Both words are settings, so that a deployment can change them; client and server share these defaults.
class ChannelCheck {
public:
    ChannelCheck() = delete;

    static constexpr unsigned char kServiceByte = 0x40;
    static constexpr unsigned char kChannelByte = '#';
    static constexpr int kWordLength = 5;
    /// The probe as it travels: the word, "\r" and "\n".
    static constexpr int kProbeLength = kWordLength + 2;

    static constexpr std::string_view kDefaultProbeWord = "CHECK";
    static constexpr std::string_view kDefaultAnswerWord = "READY";

    /// Five ASCII letters.
    static bool isValidWord(std::string_view word);
    /// The bytes of the probe for a word: the word followed by "\r\n".
    static QByteArray probe(std::string_view word);
};
