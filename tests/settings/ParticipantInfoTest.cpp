#include "settings/ParticipantInfo.h"

#include "base/XMLItem.h"
#include "settings/ParticipantsManager.h"

#include <QMetaProperty>
#include <QVariant>

#include <gmock/gmock.h>

#include <array>

using session::settings::participant::ParticipantInfo;
using session::settings::participant::ParticipantsManager;

namespace {

using Capabilities = std::array<bool, 7>;

Capabilities capabilitiesOf(const ParticipantInfo& info)
{
    return {info.canPresenter(), info.canOrganizer(),           info.canRemoteControl(), info.canFileTransfer(),
            info.canChat(),      info.canMultiUserWhiteboard(), info.canURLPush()};
}

constexpr Capabilities kNone{};
constexpr Capabilities kAll{true, true, true, true, true, true, true};

} // namespace

TEST(ParticipantInfo, FeaturesSetTheSevenCapabilities)
{
    const struct {
        const char* text;
        Capabilities expected;
    } cases[] = {
        {"<features><can_chat>YES</can_chat></features>", {false, false, false, false, true, false, false}},
        {"<f><can_presenter>yes</can_presenter><can_organizer>True</can_organizer>"
         "<can_remote_control>1</can_remote_control><can_file_transfer>tRuE</can_file_transfer><can_chat>yes</can_chat>"
         "<can_multi_user_whiteboard>YES</can_multi_user_whiteboard><can_url_push>1</can_url_push></f>",
         kAll},
        {"<f><can_presenter>no</can_presenter><can_organizer>0</can_organizer><can_chat>on</can_chat>"
         "<can_url_push></can_url_push><CAN_FILE_TRANSFER>yes</CAN_FILE_TRANSFER></f>",
         {false, false, false, true, false, false, false}},
        {"<f can_presenter=\"yes\" can_url_push=\"true\"/>", {true, false, false, false, false, false, true}},
        {"", kNone},
        {"garbage", kNone},
    };
    for (const auto& [text, expected] : cases) {
        ParticipantInfo info;
        info.setFeatures(text);
        EXPECT_EQ(capabilitiesOf(info), expected) << text;
    }
}

TEST(ParticipantInfo, FeaturesOverwriteEveryCapabilityAndNothingElse)
{
    ParticipantInfo info(7, "Ann");
    info.setPresenter(true);
    info.setOrganizer(true);
    info.setIsConnected(true);
    info.setFeatures("<f><can_chat>yes</can_chat><can_presenter>yes</can_presenter></f>");
    info.setFeatures("<f><can_presenter>yes</can_presenter></f>");
    EXPECT_EQ(capabilitiesOf(info), (Capabilities{true, false, false, false, false, false, false}));
    info.setFeatures(nullptr);
    EXPECT_EQ(capabilitiesOf(info), kNone);
    EXPECT_TRUE(info.isPresenter() && info.isOrganizer() && info.isConnected());
    EXPECT_EQ(info.getId(), 7);
    EXPECT_EQ(info.getName(), "Ann");
}

TEST(ParticipantInfo, FeaturesCutShortGrantNothing)
{
    const char* text = "<f><can_chat>yes</can_chat><can_presenter";
    XMLItem partial;
    ASSERT_FALSE(partial.parse(text));
    ASSERT_EQ(partial["can_chat"].m_value.toStdString(), "yes"); // what a reader that ignores the answer would grant

    ParticipantInfo info;
    info.setFeatures("<f><can_chat>yes</can_chat></f>");
    info.setFeatures(text);
    EXPECT_EQ(capabilitiesOf(info), kNone);
}

TEST(ParticipantInfo, PropertiesReachTheirOwnFieldsAndCopiesTakeThemAll)
{
    QObject parent;
    ParticipantInfo original(&parent);
    original.setFeatures("<f can_presenter='1' can_organizer='1' can_remote_control='1' can_file_transfer='1' "
                         "can_chat='1' can_multi_user_whiteboard='1' can_url_push='1'/>");
    original.enqueueInfoData("first");
    original.enqueueInfoData("second");

    // Distinct values, so that a property that reads another field than it writes shows.
    const QMetaObject& meta = *original.metaObject();
    QVariantMap written;
    int distinct = 100;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isWritable())
            continue;
        QVariant value;
        if (property.typeId() == QMetaType::Bool)
            value = true;
        else if (property.typeId() == QMetaType::QString)
            value = QStringLiteral("Bea");
        else if (property.typeId() == QMetaType::QColor)
            value = QColor(Qt::darkCyan);
        else if (QString(property.name()) == "isConnected")
            value = 1;
        else
            value = ++distinct;
        ASSERT_TRUE(property.write(&original, value)) << property.name();
        written.insert(property.name(), value);
    }
    for (const auto& [name, value] : written.asKeyValueRange())
        EXPECT_EQ(original.property(name.toLatin1().constData()), value) << name.toStdString();
    EXPECT_TRUE(original.isAudioMaster());

    ParticipantInfo copy(original);
    QObject otherParent;
    ParticipantInfo assigned(&otherParent);
    assigned.setObjectName("target");
    assigned = original;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const char* name = meta.property(i).name();
        EXPECT_EQ(copy.property(name), original.property(name)) << name;
        EXPECT_EQ(assigned.property(name), original.property(name)) << name;
    }
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(assigned.parent(), &otherParent);
    EXPECT_EQ(assigned.objectName(), "target");

    // The queues were copied as values.
    EXPECT_EQ(copy.dequeueInfoData(), "first");
    EXPECT_EQ(assigned.dequeueInfoData(), "first");
    EXPECT_EQ(original.dequeueInfoData(), "first");
    EXPECT_EQ(copy.dequeueInfoData(), "second");
    EXPECT_TRUE(copy.queueInfoDataIsEmpty());
    EXPECT_FALSE(original.queueInfoDataIsEmpty());
}

TEST(ParticipantInfo, InfoDataIsFirstInFirstOut)
{
    ParticipantInfo info;
    EXPECT_TRUE(info.dequeueInfoData().isNull());
    info.enqueueInfoData("a");
    info.enqueueInfoData("");
    info.enqueueInfoData("c");
    EXPECT_EQ(info.dequeueInfoData(), "a");
    const QString empty = info.dequeueInfoData();
    EXPECT_TRUE(empty.isEmpty() && !empty.isNull());
    EXPECT_EQ(info.dequeueInfoData(), "c");
    EXPECT_TRUE(info.queueInfoDataIsEmpty());
    EXPECT_TRUE(info.dequeueInfoData().isNull());
}

TEST(ParticipantInfo, SharedRecordsTravelInVariantsUnderTheirFullName)
{
    const ParticipantsManager manager;
    const QMetaType type = QMetaType::fromName("QSharedPointer<session::settings::participant::ParticipantInfo>");
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type, QMetaType::fromType<QSharedPointer<ParticipantInfo>>());

    const auto record = QSharedPointer<ParticipantInfo>::create(3, "Cem");
    const QVariant item = QVariant::fromValue(record);
    EXPECT_EQ(item.metaType(), type);
    EXPECT_EQ(item.value<QSharedPointer<ParticipantInfo>>(), record);
}
