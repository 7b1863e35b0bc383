#pragma once

#include "base/String.h"

#include <QString>

/// The "Proxy-Authorization" value of the Basic scheme. Stateless; any thread.
class BasicAuthentication {
public:
    BasicAuthentication() = delete;

    /// "Basic ", then the Base64 text of the user name, ":" and the password in UTF-8. An empty password is allowed.
    static String authorization(const QString& user, const QString& password);
};
