/*
 * Checks the translations at two stages. The .ts sources are read as XML into a flat list of
 * messages, whose placeholders, accelerator keys, completeness and special texts are compared with
 * the English. The compiled .qm resources are then loaded and installed, to see that texts, layout
 * direction and label widths follow. Translators, the layout direction and the event filter act on
 * the whole application, so each test that sets one also takes it back before it ends.
 */
#include "QtPrinters.h"
#include "ui/shell/RightToLeftMirror.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace {

/// What a translation must carry over from its source: argument markers (%1, %L1, %n), the program's own
/// placeholders ([newline], [url]), tags, accelerators and line breaks. A literal "&&" may become a word.
struct Carried {
    // Sorted, with repeats kept: a translation may put %2 before %1, but may neither drop one nor
    // use it twice.
    QStringList markers;
    int accelerators = 0;
    int lineBreaks = 0;

    bool operator==(const Carried&) const = default;
};

Carried carried(const QString& text)
{
    // Tags are compared with their attributes, character by character. Only brackets around
    // lower-case letters, digits and underscores count as placeholders, so "[OK]" is free to be
    // translated.
    static const QRegularExpression marker(QStringLiteral(R"(%L?\d+|%n|\[[a-z_0-9]+\]|<[^>]*>)"));
    // An ampersand before a letter or digit marks the accelerator; "& " stays an ampersand.
    static const QRegularExpression accelerator(QStringLiteral(R"(&[^&\s])"));
    Carried found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.markers << match.captured();
    found.markers.sort();
    QString withoutLiterals = text;
    // Without this, "R&&D" would count as having an accelerator, since its second ampersand stands
    // before a letter. "Save && &Close" keeps one.
    withoutLiterals.remove(QStringLiteral("&&"));
    found.accelerators = int(withoutLiterals.count(accelerator));
    found.lineBreaks = int(text.count(QLatin1Char('\n')));
    return found;
}

std::string describe(const Carried& carried)
{
    // One pass, so that a marker such as %1 in the list is not filled in itself.
    return QStringLiteral("[%1] accelerators %2, line breaks %3")
        .arg(carried.markers.join(QLatin1Char(' ')), QString::number(carried.accelerators),
             QString::number(carried.lineBreaks))
        .toStdString();
}

// One entry of a .ts file. `finished` stays false until a translation element without a `type`
// attribute is met.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Goes through the elements in file order: a context's name holds for the messages after it, and a
// translation belongs to the source read last. A file that can't be opened, or whose XML is
// broken, gives an empty list rather than the part read so far.
QList<Message> readTranslations(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader in(&file);
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (in.name() == QLatin1StringView("name")) {
            context = in.readElementText();
        } else if (in.name() == QLatin1StringView("source")) {
            messages.append({context, in.readElementText(), {}, false});
        } else if (in.name() == QLatin1StringView("translation") && !messages.isEmpty()) {
            // The attributes must be read first: `readElementText` moves the reader on to the end
            // of the element, where they are gone. It also accepts plain text only, so a child
            // element inside a translation is a reader error and empties the whole result.
            messages.last().finished = in.attributes().value(QLatin1StringView("type")).isEmpty();
            messages.last().translation = in.readElementText();
        }
    }
    return in.hasError() ? QList<Message>() : messages;
}

const QDir kSources(QStringLiteral(NEVARO_TRANSLATIONS_DIR));

TEST(TranslationsTest, EveryFinishedTranslationKeepsThePlaceholdersAcceleratorsAndLineBreaksOfItsSource)
{
    const QStringList files = kSources.entryList({QStringLiteral("orv_*.ts")});
    // The exact count also catches a wrong directory: its empty list would let the loop below pass
    // without checking anything. A new language has to raise this number, and the one for the
    // custom files.
    ASSERT_EQ(files.size(), 35);
    int finished = 0;
    for (const QString& name : files) {
        const QList<Message> messages = readTranslations(kSources.filePath(name));
        ASSERT_FALSE(messages.isEmpty()) << name.toStdString();
        for (const Message& message : messages) {
            // An unfinished translation may be empty or a draft, so it is not held to its source
            // here.
            if (!message.finished)
                continue;
            ++finished;
            const std::string where =
                name.toStdString() + ": " + message.context.toStdString() + ": " + message.source.toStdString();
            EXPECT_FALSE(message.translation.trimmed().isEmpty()) << where;
            const Carried expected = carried(message.source);
            const Carried actual = carried(message.translation);
            EXPECT_TRUE(actual == expected)
                << where << "\n  translated as: " << message.translation.toStdString() << "\n  source has "
                << describe(expected) << ", translation has " << describe(actual);
        }
    }
    // Guards against a run that passes because nearly everything was skipped. The sum has to
    // exceed 28000; no single file needs 800.
    EXPECT_GT(finished, 35 * 800);
}

/// The key of a text's accelerator, in lower case; empty without one.
QString acceleratorKey(const QString& text)
{
    static const QRegularExpression accelerator(QStringLiteral(R"(&([^&\s]))"));
    QString withoutLiterals = text;
    withoutLiterals.remove(QStringLiteral("&&"));
    // Only the first accelerator counts: "Save && E&xit" gives "x". Without a match the captured
    // group is empty, and so is the result.
    return accelerator.match(withoutLiterals).captured(1).toLower();
}

// The entries of one menu or dialog are translated in one context. Where their English keys differ, the user can
// reach each with its own key; a translation that gives two of them one key leaves the second out of reach.
TEST(TranslationsTest, EntriesOfOneMenuOrDialogKeepKeysOfTheirOwn)
{
    const QStringList files = kSources.entryList({QStringLiteral("orv_*.ts")});
    ASSERT_EQ(files.size(), 35);
    for (const QString& name : files) {
        struct Entry {
            QString source;
            QString shown;
        };
        QMap<QString, QMap<QString, Entry>> byKey; // context, then the key as the user reads it
        for (const Message& message : readTranslations(kSources.filePath(name))) {
            const QString key = acceleratorKey(message.source);
            if (key.isEmpty())
                continue;
            // What the user sees: an unfinished message appears in English, so its English key can
            // clash with a translated one.
            const QString shown = message.finished ? message.translation : message.source;
            const QString translated = acceleratorKey(shown);
            auto& keys = byKey[message.context];
            const auto earlier = keys.constFind(translated);
            // Two entries clash only if their English keys differ. "&Open" and "&Options" share a
            // key in the source already and may do so in a translation; "&Open" and "&Close" may
            // not. The same source met twice in a context is no clash either.
            if (earlier != keys.constEnd() && earlier->source != message.source &&
                acceleratorKey(earlier->source) != key)
                ADD_FAILURE() << name.toStdString() << ": " << message.context.toStdString() << ": \""
                              << earlier->shown.toStdString() << "\" and \"" << shown.toStdString() << "\" share Alt+"
                              << translated.toStdString();
            // Replaces the earlier entry, so a third one with this key is compared with the
            // latest. `earlier` must not be used after this.
            keys.insert(translated, {message.source, shown});
        }
    }
}

TEST(TranslationsTest, EveryLanguageLeavesNoMessageUnfinished)
{
    for (const QString& name : kSources.entryList({QStringLiteral("orv_*.ts")})) {
        // English is the language of the sources: its file translates nothing.
        if (name == QLatin1StringView("orv_en.ts"))
            continue;
        const QList<Message> messages = readTranslations(kSources.filePath(name));
        // A file that can't be read has no messages, and the loop below would pass without this
        // check.
        ASSERT_FALSE(messages.isEmpty()) << name.toStdString();
        for (const Message& message : messages)
            EXPECT_TRUE(message.finished)
                << name.toStdString() << ": " << message.context.toStdString() << ": " << message.source.toStdString();
    }
}

TEST(TranslationsTest, TextsThatTheProgramTakesApartKeepTheirShape)
{
    // The scheduler splits the week at spaces; the layout direction is one of two words.
    const QString week = QStringLiteral("Monday Tuesday Wednesday Thursday Friday Saturday Sunday");
    // Qt looks this text up itself and lays the interface out from right to left when the
    // translation is RTL. A translator who renders it in words would lose that.
    const QString direction = QStringLiteral("QT_LAYOUT_DIRECTION");
    for (const QString& name : kSources.entryList({QStringLiteral("orv_*.ts")})) {
        for (const Message& message : readTranslations(kSources.filePath(name))) {
            if (!message.finished)
                continue;
            if (message.source == week) {
                // Double spaces do no harm, but a day's name of two words would make eight parts
                // and shift the days after it.
                EXPECT_EQ(message.translation.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 7)
                    << name.toStdString() << ": " << message.translation.toStdString();
            }
            if (message.source == direction) {
                EXPECT_TRUE(message.translation == QLatin1StringView("LTR") ||
                            message.translation == QLatin1StringView("RTL"))
                    << name.toStdString() << ": " << message.translation.toStdString();
            }
        }
    }
}

TEST(TranslationsTest, EveryLanguageHasAMainTranslationAndAnEmptyCustomOne)
{
    const QStringList custom = kSources.entryList({QStringLiteral("custom_*.ts")});
    ASSERT_EQ(custom.size(), 35);
    for (const QString& name : custom) {
        EXPECT_TRUE(readTranslations(kSources.filePath(name)).isEmpty()) << name.toStdString();
        // Cuts "custom_" from the front and ".ts" from the end: "custom_de.ts" gives "de".
        const QString code = name.mid(7).chopped(3);
        QTranslator main;
        QTranslator own;
        EXPECT_TRUE(main.load(QStringLiteral(":/languages/orv_%1.qm").arg(code))) << code.toStdString();
        EXPECT_TRUE(own.load(QStringLiteral(":/languages/custom_%1.qm").arg(code))) << code.toStdString();
        // Loading succeeds even though the file holds no messages, so the two results are checked
        // apart.
        EXPECT_TRUE(own.isEmpty());
    }
}

TEST(TranslationsTest, InstalledTranslationsChangeTextsAndArabicTurnsTheInterfaceRightToLeft)
{
    // Looks the text up anew at each call, so it follows whichever translator is installed at that
    // moment.
    const auto joinTitle = [] { return QCoreApplication::translate("JoinSessionWidget", "Join Session"); };
    for (const auto& [code, title, direction] :
         {std::tuple{"de", "Sitzung beitreten", Qt::LeftToRight}, std::tuple{"zh", "加入会话", Qt::LeftToRight},
          std::tuple{"ar", "الانضمام إلى جلسة", Qt::RightToLeft},
          std::tuple{"fr", "Rejoindre la session", Qt::LeftToRight}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_%1.qm").arg(QLatin1StringView(code))));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(joinTitle(), QString::fromUtf8(title)) << code;
        // The direction comes from the translator just installed. French follows Arabic in the
        // list, so the way back to left-to-right is covered as well.
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << code;
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The check boxes of the settings pages carry labels 175 pixels wide, one row of text high: the German ones stay
// on one line there.
TEST(TranslationsTest, GermanSettingsCheckBoxLabelsFitOnOneLine)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_de.qm")));
    QCoreApplication::installTranslator(&translator);
    const QFontMetrics metrics(QApplication::font("QLabel"));
    for (const char* context : {"SettingsWidget", "SessionSettingsWidget", "SessionSettingsViewerWidget"}) {
        const QString text = QCoreApplication::translate(context, "Show panel always on top");
        // A missing translation comes back as the English text, which could pass the width check
        // below without any German being measured.
        EXPECT_NE(text, QStringLiteral("Show panel always on top")) << context;
        EXPECT_LE(metrics.horizontalAdvance(text), 175) << context << ": " << text.toStdString();
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST(TranslationsTest, HandPlacedControlsAreMirroredRightToLeftAndBack)
{
    RightToLeftMirror mirror;
    // Installed on the application, the filter sees the events of all the widgets below, so none
    // of them has to know of the mirror.
    qApp->installEventFilter(&mirror);
    QWidget form;
    form.setFixedSize(200, 100);
    QWidget placed(&form);
    placed.setGeometry(10, 5, 50, 20);
    QWidget inner(&form);
    // As wide as the form, so mirroring leaves it at x = 0 for now: 200 - 0 - 200.
    inner.setGeometry(0, 40, 200, 60);
    auto* layout = new QHBoxLayout(&inner);
    // The layout makes `inner` its parent, which would delete it. Declared after `inner`, it is
    // destroyed first and has left its parent by then.
    QWidget laidOut;
    layout->addWidget(&laidOut);
    form.show();
    const QRect laidOutBefore = laidOut.geometry();

    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Mirrored within the form's width: 200 - 10 - 50 = 140. The vertical position stays.
    EXPECT_EQ(placed.geometry(), QRect(140, 5, 50, 20));
    // The form grows: the control keeps its distance to the right edge.
    form.setFixedSize(300, 100);
    // 300 - 10 - 50 = 240, reckoned from the original left distance of 10.
    EXPECT_EQ(placed.x(), 240);
    // Shown once more, nothing moves twice.
    form.hide();
    form.show();
    EXPECT_EQ(placed.x(), 240);

    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The form is still 300 wide, yet the control returns to the place it was first given.
    EXPECT_EQ(placed.geometry(), QRect(10, 5, 50, 20));
    EXPECT_EQ(inner.pos(), QPoint(0, 40));
    // Qt's layouts turn their own contents round, so a widget in a layout must end where it began,
    // without the mirror moving it a second time.
    EXPECT_EQ(laidOut.geometry(), laidOutBefore);
    qApp->removeEventFilter(&mirror);
}

} // namespace
