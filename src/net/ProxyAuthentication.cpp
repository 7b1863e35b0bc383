#include "net/ProxyAuthentication.h"

#include "net/HttpHeaders.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, ProxyAuthentication::Scheme>, 3> kSchemeWords{{
    {"ntlm", ProxyAuthentication::Scheme::NTLM},
    {"basic", ProxyAuthentication::Scheme::Basic},
    {"digest", ProxyAuthentication::Scheme::Digest},
}};

} // namespace

ProxyAuthentication::Scheme ProxyAuthentication::schemeOf(const String& value)
{
    for (const auto& [word, scheme] : kSchemeWords) {
        const std::string_view prefix(word);
        if (value.view().size() >= prefix.size() &&
            HttpHeaders::isSameName(value.view().substr(0, prefix.size()), prefix))
            return scheme;
    }
    return Scheme::None;
}

ProxyAuthentication::Challenge ProxyAuthentication::choose(const HttpHeaders& headers, int from)
{
    for (int index = headers.getHeaderIndex(kChallengeHeader, from); index >= 0;
         index = headers.getHeaderIndex(kChallengeHeader, index + 1)) {
        const String& value = headers.at(index).value;
        if (const Scheme scheme = schemeOf(value); scheme != Scheme::None)
            return {scheme, index, value};
    }
    return {};
}

ProxyAuthentication::Challenge ProxyAuthentication::find(const HttpHeaders& headers, Scheme scheme)
{
    for (Challenge challenge = choose(headers); challenge.scheme != Scheme::None;
         challenge = choose(headers, challenge.headerIndex + 1)) {
        if (challenge.scheme == scheme)
            return challenge;
    }
    return {};
}
