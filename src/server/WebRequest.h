#pragma once

#include "net/HttpHeaders.h"
#include "server/KeyRegistry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QString>

/// One HTTP request as the web service sees it, complete with its body.
struct WebRequest {
    QByteArray method;
    /// The path of the request target, without its query; "/" at least.
    QByteArray path;
    /// The text after the "?", as it came; empty without one.
    QByteArray query;
    bool hasQuery = false;
    HttpHeaders headers;
    QByteArray body;

    /// The host under which this client reached the server: the host of the request target or of its "Host"
    /// header, else the address it connected to. Addresses handed to the client are built on it, so that it can
    /// reach them. Holds letters, digits, ".", "-", ":" and brackets only.
    QString clientHost;
    QHostAddress peerAddress;
    /// Who sent it, for the budgets.
    AdmissionSource source;
    /// The waiting key that the head's cookie named, taken for this request when its head came.
    std::optional<KeyRegistry::Grant> grant;

    /// The first header of that name (case-insensitive), or an empty text.
    QByteArray header(const char* name) const;
    /// The first query parameter of that name, form-decoded ("+" is a blank, "%XX" a byte); empty when absent.
    QByteArray queryValue(QByteArrayView name) const;
    bool hasQueryValue(QByteArrayView name) const;
    /// The values of the cookies of that name in the "Cookie" headers, in order.
    QList<QByteArray> cookies(QByteArrayView name) const;

    /// Form decoding, as `queryValue` applies it.
    static QByteArray formDecode(QByteArrayView text);
};
