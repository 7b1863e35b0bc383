#pragma once

#include "server/WebAnswer.h"
#include "server/WebRequest.h"

#include <QByteArray>
#include <QString>

/// The page a browser gets at the addresses that invitations name: the join link ("/?sid=KEY&sp=...") and the
/// participants' quick guide ("/jump/quickguide"). It offers the program's own link for the meeting's key and tells
/// how to get the program, in the language the browser asks for.
namespace JoinPage {

/// The path of the participants' quick guide.
inline constexpr char kGuidePath[] = "/jump/quickguide";

/// Whether a GET of that path is answered with this page.
bool serves(const QByteArray& path);

/// The page for that request.
WebAnswer answer(const WebRequest& request);

/// The page's language: the "uilang" value of the query when it names one of the page's languages, else the first
/// of "Accept-Language" by weight that does, else "en".
QString language(const WebRequest& request);

/// The meeting key of the query's "sid" ("123-456-789" or "123456789"), as nine digits; empty when it holds
/// anything else.
QString meetingKey(const WebRequest& request);

} // namespace JoinPage
