#pragma once

#include <QString>

/// A session profile as an account stored it. The name and the options travel as the client wrote them (the name in
/// hexadecimal text, the options as an XML text) and are given back unchanged.
struct StoredProfile {
    /// Unique among all accounts, above 0 and within 32 bits; 0 for a profile not stored yet.
    int id = 0;
    QString name;
    bool standard = false;
    QString options;
};
