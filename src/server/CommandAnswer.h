#pragma once

#include "base/XMLItem.h"

/// The answer to one enciphered request of the web service.
struct CommandAnswer {
    XMLItem xml;
    /// Sent in the clear rather than enciphered: a refusal of the claimed account, which clients read as plain XML.
    bool plain = false;

    static CommandAnswer of(XMLItem xml) { return {std::move(xml), false}; }
    /// A plain answer with just the code.
    static CommandAnswer refused(int errorCode);
};
