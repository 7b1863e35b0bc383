/*
 * Builds requests with XML only, with an address only and with both, then copies the last one and
 * passes it through a QObject pointer to check that neither what the asker gave nor the answer
 * bytes are lost. The indented XML is generated once and compared with the request data wherever
 * XML was given.
 */
#include "web/SessionRequest.h"

#include "base/XMLItem.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const ByteArray& array)
{
    // Copies by length rather than up to the first zero byte, so binary answers compare in full.
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

XMLItem request()
{
    XMLItem xml;
    xml.addSubItem(XMLItem("cmd", "GET_PROFILES"));
    return xml;
}

TEST(SessionRequestTest, KeepsWhatTheAskerGaveAndTheAnswerInEveryCopy)
{
    const XMLItem xml = request();
    const QByteArray indented = xml.generate(XMLItem::kIndentedForm, true).toByteArray();
    ASSERT_TRUE(indented.contains("\t<cmd>GET_PROFILES</cmd>")) << indented.constData();

    const SessionRequest enciphered(10, xml, 0xfedcba9876543210ULL, true);
    EXPECT_TRUE(enciphered.address().isEmpty());
    EXPECT_EQ(bytes(enciphered.requestData()), indented);

    const SessionRequest download(20, QString("http://127.0.0.1/logo.png"), 2, false);
    EXPECT_EQ(download.address(), "http://127.0.0.1/logo.png");
    EXPECT_TRUE(download.requestData().isEmpty());

    auto both = QSharedPointer<SessionRequest>::create(40, QString("http://127.0.0.1/m.xml"), xml, 7, true);
    // The explicit length keeps the zero byte and what follows it; without it QByteArray would end
    // the text at the zero.
    const QByteArray answer("<xml>\xff\0done</xml>", 14);
    both->answerData().append(reinterpret_cast<const unsigned char*>(answer.constData()), int(answer.size()));

    const SessionRequest copy(*both);
    EXPECT_EQ(copy.requestCode(), 40);
    EXPECT_EQ(copy.callerTag(), 7U);
    EXPECT_TRUE(copy.showWaitingDialog());
    EXPECT_EQ(copy.address(), both->address());
    EXPECT_EQ(bytes(copy.requestData()), indented);
    EXPECT_EQ(bytes(copy.answerData()), answer);

    // The result event carries the record as a QObject; the dispatch casts it back.
    const QSharedPointer<QObject> carried = both;
    const QSharedPointer<SessionRequest> back = carried.objectCast<SessionRequest>();
    ASSERT_TRUE(back);
    EXPECT_EQ(bytes(back->answerData()), answer);
}

} // namespace
