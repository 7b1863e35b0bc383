#pragma once

#include "base/Array.h"

#include <QObject>
#include <QString>

class XMLItem;

/// One web request of the program: what is sent (the enciphered XML request, a plain GET of an address, or both),
/// the request code by which its answer is dispatched, the asker's tag handed back with the answer, and, once it
/// has run, the answer bytes.
///
/// Held by a QSharedPointer, so that the queue, the running request, the result event and the answer dispatch share
/// it; the result event carries it as `QSharedPointer<QObject>`. After construction only the worker's web clients
/// write into it, and only the answer; the dispatch reads it on the GUI thread after the result event has been
/// posted, which orders the two.
class SessionRequest : public QObject {
    Q_OBJECT

public:
    /// An enciphered XML request: the request bytes are the XML text in its indented form.
    SessionRequest(int code, const XMLItem& xml, quint64 tag, bool showWaitingDialog, QObject* parent = nullptr);
    /// A plain GET of `address`.
    SessionRequest(int code, const QString& address, quint64 tag, bool showWaitingDialog, QObject* parent = nullptr);
    SessionRequest(int code, const QString& address, const XMLItem& xml, quint64 tag, bool showWaitingDialog,
                   QObject* parent = nullptr);
    /// Copies all fields, the answer included; the copy has no parent.
    SessionRequest(const SessionRequest& other);
    SessionRequest& operator=(const SessionRequest&) = delete;
    ~SessionRequest() override;

    /// The full address of a plain GET; empty for an XML request.
    const QString& address() const { return m_address; }
    int requestCode() const { return m_requestCode; }
    /// Chosen by the asker and handed back unchanged: the address of its own record, a task number or 0.
    quint64 callerTag() const { return m_callerTag; }
    /// Show the busy overlay while the request runs.
    bool showWaitingDialog() const { return m_showWaitingDialog; }
    /// The XML text as `XMLItem::generate(0, true)` writes it; empty for a GET.
    const ByteArray& requestData() const { return m_requestData; }
    /// The deciphered XML of an enciphered request, or the body of a GET; empty until the request has run.
    const ByteArray& answerData() const { return m_answerData; }
    ByteArray& answerData() { return m_answerData; }

private:
    QString m_address;
    int m_requestCode = 0;
    quint64 m_callerTag = 0;
    bool m_showWaitingDialog = false;
    ByteArray m_requestData;
    ByteArray m_answerData;
};
