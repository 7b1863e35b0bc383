#include "session/wire/ChannelCheck.h"

#include <algorithm>

bool ChannelCheck::isValidWord(std::string_view word)
{
    return word.size() == kWordLength && std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

QByteArray ChannelCheck::probe(std::string_view word)
{
    QByteArray bytes(word.data(), static_cast<qsizetype>(word.size()));
    bytes += "\r\n";
    return bytes;
}
