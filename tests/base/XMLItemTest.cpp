/*
 * Checks that XML trees are written byte for byte as expected and read back correctly, from
 * well-formed, sloppy, broken and very deep text. Trees are built with element() and compared as
 * text through indented() and compact(), so one comparison covers names, values, order and nesting
 * together. The round-trip cases feed the writer's output back to the reader, mostly through
 * parsed(), which also expects the reading to succeed. To keep writer and reader from merely
 * agreeing with each other, xmllint() has a separate parser judge the output, and the file case
 * looks at the saved bytes before loading them.
 */
#include "base/XMLItem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <string>

namespace {

// Sub-items are added in list order, which the expected texts rely on. The value comes last and
// defaults to null, so that a call for a plain container can leave it out.
XMLItem element(const char* name, std::initializer_list<XMLItem> subItems, const char* value = nullptr)
{
    XMLItem item(name, value);
    for (const XMLItem& subItem : subItems)
        item.addSubItem(subItem);
    return item;
}

// The true given here lets a top element without content be written as one self-closing tag. With
// false it gets a start and an end tag, as BothFormsAreByteExact shows.
std::string indented(const XMLItem& item)
{
    return item.generate(XMLItem::kIndentedForm, true).toStdString();
}

std::string compact(const XMLItem& item)
{
    return item.generate(XMLItem::kCompactForm, true).toStdString();
}

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and does not compile in a function
// that has a result. After a failure the text is printed and whatever was read is still returned,
// so the caller's comparison runs as well.
XMLItem parsed(const std::string& text)
{
    XMLItem item;
    EXPECT_TRUE(item.parse(text.c_str())) << text;
    return item;
}

/// A tree with nesting, a value beside sub-elements, an empty leaf and every byte that needs an entity.
XMLItem sampleDocument()
{
    // In profile the container options stands between the leaves id and title. The compact form
    // has to move title ahead of it, so the two forms differ in order and not only in layout.
    return element(
        "request",
        {
            XMLItem("cmd", "GET_PROFILES"),
            element("profile",
                    {
                        XMLItem("id", "42"),
                        element("options", {XMLItem("picture_quality", "3"), XMLItem("applicationfiltering", "")}),
                        XMLItem("title", R"(Salt & Pepper's <"mix">)"),
                    },
                    "note"),
            XMLItem("empty", ""),
        });
}

/// Runs the independent parser over the text; answers its standard output, or nothing when it rejects the text.
std::optional<std::string> xmllint(const String& document, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable("xmllint");
    EXPECT_FALSE(program.isEmpty()) << "xmllint (libxml2-utils) is not installed";
    QTemporaryDir folder;
    QFile file(folder.filePath("document.xml"));
    // An empty optional equals no string, so returning nothing also makes the caller's EXPECT_EQ
    // fail.
    if (program.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(document.toByteArray()) < 0)
        return std::nullopt;
    // Closing flushes Qt's write buffer; without it the other process could find the file empty or
    // cut short.
    file.close();

    QProcess process;
    process.start(program, QStringList(arguments) << file.fileName());
    // A timeout (30 seconds by default in Qt), a crash and a non-zero exit code all count as a
    // rejection of the text.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    std::string output = process.readAllStandardOutput().toStdString();
    // Takes away at most one line feed, so that callers can write the expected value without it;
    // earlier ones would stay in the result.
    if (output.ends_with('\n'))
        output.pop_back();
    return output;
}

// With depth 2 the result is two start tags followed by two end tags. An empty closing leaves
// every element open.
std::string nested(const std::string& opening, int depth, const std::string& closing)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += opening;
    for (int i = 0; i < depth; ++i)
        text += closing;
    return text;
}

// Follows the first sub-element only, so the result is the depth of the tree just for single
// chains such as nested() makes. A lone element counts as 1, the same way of counting as
// kMaxDepth.
int depthOf(const XMLItem& item)
{
    int depth = 1;
    for (const XMLItem* level = &item; level->subItemCount() > 0; level = &level->subItem(0))
        ++depth;
    return depth;
}

} // namespace

TEST(XMLItem, BothFormsAreByteExact)
{
    // In the indented form an element's value gets a line of its own after the sub-elements. In
    // the compact form leaves become attributes, a leaf without a value an empty one, so in the
    // fourth tree z is written ahead of g although it was added after it.
    const struct {
        XMLItem tree;
        std::string indented;
        std::string compact;
    } cases[] = {
        {XMLItem(), "<xml/>\n", "<xml/>"},
        {element("a", {XMLItem("b", "1"), XMLItem("c")}), "<a>\n\t<b>1</b>\n\t<c/>\n</a>\n", R"(<a b="1" c=""/>)"},
        {element("a", {XMLItem("b", "1")}, "v"), "<a>\n\t<b>1</b>\n\tv\n</a>\n", R"(<a b="1">v</a>)"},
        {element("r", {element("g", {XMLItem("x", "1"), element("h", {XMLItem("y", "2")})}), XMLItem("z", "3")}),
         "<r>\n\t<g>\n\t\t<x>1</x>\n\t\t<h>\n\t\t\t<y>2</y>\n\t\t</h>\n\t</g>\n\t<z>3</z>\n</r>\n",
         R"(<r z="3"><g x="1"><h y="2"/></g></r>)"},
        {element("v", {XMLItem("q", R"(<&">')")}, R"(<&">')"),
         "<v>\n\t<q>&lt;&amp;&quot;&gt;&apos;</q>\n\t&lt;&amp;&quot;&gt;&apos;\n</v>\n",
         R"(<v q="&lt;&amp;&quot;&gt;&apos;">&lt;&amp;&quot;&gt;&apos;</v>)"},
    };
    for (const auto& [tree, indentedText, compactText] : cases) {
        EXPECT_EQ(indented(tree), indentedText);
        EXPECT_EQ(compact(tree), compactText);
    }

    // The false flag concerns only the top element; the empty leaf c further down is still written
    // as a self-closing tag.
    EXPECT_EQ(XMLItem().generate(XMLItem::kIndentedForm, false).view(), "<xml></xml>\n");
    EXPECT_EQ(XMLItem().generate(XMLItem::kCompactForm, false).view(), "<xml></xml>");
    const XMLItem withEmptyLeaf = element("a", {XMLItem("c")});
    EXPECT_EQ(withEmptyLeaf.generate(XMLItem::kIndentedForm, false).view(), "<a>\n\t<c/>\n</a>\n");
    // A number given as the form works as the starting depth: 2 puts two tabs before the outer
    // element and three before its leaf.
    EXPECT_EQ(withEmptyLeaf.generate(2, true).view(), "\t\t<a>\n\t\t\t<c/>\n\t\t</a>\n");
}

TEST(XMLItem, AnIndependentParserReadsBothForms)
{
    const XMLItem document = sampleDocument();
    const String indentedText = document.generate(XMLItem::kIndentedForm, true);
    const String compactText = document.generate(XMLItem::kCompactForm, true);

    // The other parser answers with the plain characters, so it understands the five entities just
    // as they were meant.
    EXPECT_EQ(xmllint(indentedText, {"--xpath", "string(/request/profile/title)"}), R"(Salt & Pepper's <"mix">)");
    EXPECT_EQ(xmllint(indentedText, {"--xpath", "string(/request/profile/options/picture_quality)"}), "3");
    // Counts cmd, profile and empty: a leaf without text is still an element.
    EXPECT_EQ(xmllint(indentedText, {"--xpath", "count(/request/*)"}), "3");

    // The same values are now asked for as attributes, since that is how the compact form writes
    // leaves.
    EXPECT_EQ(xmllint(compactText, {"--xpath", "string(/request/profile/@title)"}), R"(Salt & Pepper's <"mix">)");
    EXPECT_EQ(xmllint(compactText, {"--xpath", "string(/request/profile/options/@picture_quality)"}), "3");
    EXPECT_EQ(xmllint(compactText, {"--xpath", "count(/request/profile/options/@applicationfiltering)"}), "1");
    // Takes the first text node of profile and ignores blanks around it, so only the value itself
    // is compared.
    EXPECT_EQ(xmllint(compactText, {"--xpath", "normalize-space(/request/profile/text())"}), "note");
}

TEST(XMLItem, ParsingWhatWasWrittenGivesTheSameTree)
{
    const XMLItem document = sampleDocument();
    const XMLItem fromIndented = parsed(indented(document));
    EXPECT_EQ(indented(fromIndented), indented(document));

    // In the compact form leaves travel as attributes, so they come back before the element's other sub-elements.
    const XMLItem fromCompact = parsed(compact(document));
    // The tree read back has another order than the document, yet compact writing puts leaves
    // first in any case, so both give the same bytes.
    EXPECT_EQ(compact(fromCompact), compact(document));
    const XMLItem& profile = fromCompact["profile"];
    // The written order was id, options, title. This has to be an assertion because the lines
    // below index up to 2.
    ASSERT_EQ(profile.subItemCount(), 3);
    EXPECT_EQ(profile.subItem(0).m_name, "id");
    EXPECT_EQ(profile.subItem(1).m_name, "title");
    EXPECT_EQ(profile.subItem(2).m_name, "options");
    EXPECT_EQ(profile.m_value, "note");
}

TEST(XMLItem, DocumentNestedAsEscapedTextSurvivesARoundTrip)
{
    const XMLItem inner = sampleDocument();
    for (const int innerForm : {XMLItem::kIndentedForm, XMLItem::kCompactForm}) {
        // The inner text already contains entities, such as &amp; in the title. Writing the outer
        // document escapes them once more, to &amp;amp;, and reading it must undo exactly that one
        // layer.
        const String innerText = inner.generate(innerForm, true);
        for (const int outerForm : {XMLItem::kIndentedForm, XMLItem::kCompactForm}) {
            SCOPED_TRACE(testing::Message() << innerForm << " inside " << outerForm);
            XMLItem outer;
            // Look-up on a non-const element creates what is missing, so this line makes both
            // session and options, and the next one finds the same session again.
            outer["session"]["options"].m_value = innerText;
            outer["session"]["id"].m_value = "7";

            XMLItem received;
            ASSERT_TRUE(received.parse(outer.generate(outerForm, true).c_str()));
            // The sample starts with a tag, so trimming can only take the line feed that ends the
            // indented form. The compact form ends without one and comes through either outer form
            // unchanged.
            const String& options = received["session"]["options"].m_value;
            // An element value loses its trailing line feed; an attribute value keeps every byte.
            EXPECT_EQ(options, outerForm == XMLItem::kCompactForm ? innerText : innerText.trimmed());

            XMLItem reread;
            ASSERT_TRUE(reread.parse(options.c_str()));
            EXPECT_EQ(reread.generate(innerForm, true), innerText);
        }
    }
}

TEST(XMLItem, ReaderIsLenient)
{
    // Every row must be accepted by the reader, as parsed() expects success; the second text is
    // the tree it made, in the indented form. In the row with mismatched end tags, c closes b and
    // x closes a, and the d that follows still lands under the top element.
    const struct {
        std::string text;
        std::string tree;
    } cases[] = {
        // Declarations and comments leave no trace.
        {"<?xml version=\"1.0\"?>\n<!-- before -->\n<a><b>1</b><!-- <c/> --><c>2</c></a>",
         "<a>\n\t<b>1</b>\n\t<c>2</c>\n</a>\n"},
        {"<!DOCTYPE a><a><![CDATA[x]]></a>", "<a/>\n"},
        // Attributes in either quotes, before the content.
        {R"(<a x='1' y="2"><b/></a>)", "<a>\n\t<x>1</x>\n\t<y>2</y>\n\t<b/>\n</a>\n"},
        // A blank before "=" belongs to the name; a blank after it or a bare value ends the list.
        {R"(<a x ="1" y="2"/>)", "<a>\n\t<x >1</x >\n\t<y>2</y>\n</a>\n"},
        {R"(<a w="0" x= "1" y="2"/>)", "<a>\n\t<w>0</w>\n</a>\n"},
        {R"(<a x=1 y="2"/>)", "<a/>\n"},
        {R"(<a x="1" checked/>)", "<a>\n\t<x>1</x>\n</a>\n"},
        {R"(<a x="1>)", "<a/>\n"},
        // Only the five entities, each resolved once.
        {"<a>&#65;&amp;lt;&lt;&nbsp;</a>", "<a>&amp;#65;&amp;lt;&lt;&amp;nbsp;</a>\n"},
        {R"(<a x="&quot;&apos;"/>)", "<a>\n\t<x>&quot;&apos;</x>\n</a>\n"},
        // A second top-level element becomes a sub-element; end tags are not compared, and may be missing.
        {"<a/><b/>", "<a>\n\t<b/>\n</a>\n"},
        {"<a><b>1</c></x><d/>", "<a>\n\t<b>1</b>\n\t<d/>\n</a>\n"},
        {"<a><b>1</b>", "<a>\n\t<b>1</b>\n</a>\n"},
        {"<a><b>1", "<a>\n\t<b/>\n</a>\n"}, // text after the last tag is dropped
        // Values are trimmed, and text split by sub-elements is joined.
        {"<a>\n\t x<b/>y \r\n</a>", "<a>\n\t<b/>\n\txy\n</a>\n"},
        {"  before <a/> after", "<a>before</a>\n"},
        // Names keep their case, and bytes are not decoded.
        {"<Root><Name>\xC3\xA9</Name></Root>", "<Root>\n\t<Name>\xC3\xA9</Name>\n</Root>\n"},
    };
    // The expected trees have passed through the writer, so an ampersand the reader left alone
    // shows up escaped: &#65; is kept as five plain characters and written as &amp;#65;.
    for (const auto& [text, tree] : cases)
        EXPECT_EQ(indented(parsed(text)), tree) << text;
}

TEST(XMLItem, ReaderFailures)
{
    XMLItem item = element("kept", {XMLItem("b")});
    // Null is refused before the old tree is touched, unlike the broken texts below, which replace
    // it.
    EXPECT_FALSE(item.parse(nullptr));
    EXPECT_EQ(indented(item), "<kept>\n\t<b/>\n</kept>\n");

    EXPECT_FALSE(item.parse(""));
    EXPECT_FALSE(item.parse("<a"));
    // What was read before the fault stays.
    EXPECT_FALSE(item.parse("<a><b x=\"1\"/><c"));
    // b was complete and stays, the unfinished c is missing, and nothing is left of the former
    // tree.
    EXPECT_EQ(indented(item), "<a>\n\t<b>\n\t\t<x>1</x>\n\t</b>\n</a>\n");

    // Text without a tag is a document, whose element has no name.
    EXPECT_TRUE(item.parse("just text"));
    // The name is empty here, not the default xml. The text itself is lost, since text counts only
    // once a tag follows it.
    EXPECT_TRUE(item.m_name.isEmpty());
    EXPECT_TRUE(item.m_value.isEmpty());
    EXPECT_EQ(item.subItemCount(), 0);
    EXPECT_TRUE(item.parse(" <!-- only a comment --> \n"));
    EXPECT_TRUE(item.m_name.isEmpty());
}

TEST(XMLItem, NestingDeeperThanTheCapIsRefused)
{
    XMLItem item;
    ASSERT_TRUE(item.parse(nested("<e>", XMLItem::kMaxDepth, "</e>").c_str()));
    EXPECT_EQ(depthOf(item), XMLItem::kMaxDepth);
    // A tree at the full depth can still be written and read again.
    EXPECT_EQ(parsed(indented(item)).generate(XMLItem::kCompactForm, true), item.generate(XMLItem::kCompactForm, true));

    EXPECT_FALSE(item.parse(nested("<e>", XMLItem::kMaxDepth + 1, "</e>").c_str()));
    // A self-closing element below kMaxDepth open ones is a level too many as well.
    EXPECT_FALSE(item.parse((nested("<e>", XMLItem::kMaxDepth, "") + "<e/>").c_str()));
    // With a million levels the reader has to stop at the cap, before nesting can use up the
    // stack.
    EXPECT_FALSE(item.parse(nested("<e>", 1'000'000, "").c_str()));
    // The refused text was read as far as the cap, and that part stays.
    EXPECT_EQ(depthOf(item), XMLItem::kMaxDepth);
}

TEST(XMLItem, UnterminatedConstructsNeitherHangNorCrash)
{
    XMLItem item;
    EXPECT_FALSE(item.parse("<a><!-- never closed"));
    EXPECT_EQ(indented(item), "<a/>\n");
    EXPECT_FALSE(item.parse("<a/><?target"));

    // The cleaning stops at the open comment, and the reader skips it as one "<!" tag up to the next ">".
    EXPECT_TRUE(item.parse("<a><b/><!-- open <c/><d/>"));
    // The first ">" after the open comment is that of c, so c is swallowed and d is read as usual.
    EXPECT_EQ(indented(item), "<a>\n\t<b/>\n\t<d/>\n</a>\n");

    // Not one of these openings is ever closed. Searching the remaining text anew for each of them
    // would take quadratic time.
    std::string manyOpenings = "<a>";
    for (int i = 0; i < 100'000; ++i)
        manyOpenings += "<!--<?<!";
    EXPECT_FALSE(item.parse(manyOpenings.c_str()));
}

TEST(XMLItem, CleanCommentsRemovesEveryConstruct)
{
    // In the third row, taking out the comment around c joins the pieces on both sides to a new
    // comment around d, so one pass from left to right would not be enough.
    const struct {
        std::string text;
        std::string cleaned;
    } cases[] = {
        {"a<?xml version=\"1.0\"?>b<!DOCTYPE r>c<!-- d > e -->f", "abcf"},
        {"<!---->x<!-- -->", "x"},
        {"x<!<!-- c -->-- d -->y", "xy"}, // removing the inner comment forms another one
        {"x<<!-- c -->?pi>y", "xy"},
        {"a<!-- b", "a<!-- b"},
        {"a<!-- b --><!x><?c", "a<!x><?c"}, // the open declaration stops the cleaning
    };
    for (const auto& [text, cleaned] : cases) {
        // Cleaning works in place, so it gets a string of its own and the row's text stays intact
        // for the failure message.
        String string(std::string_view{text});
        XMLItem::cleanComments(string);
        EXPECT_EQ(string.toStdString(), cleaned) << text;
    }
}

TEST(XMLItem, LookUpsIgnoreCaseAndTakeTheFirstMatch)
{
    XMLItem root = element("root", {XMLItem("name", "first"), XMLItem("Name", "second"), XMLItem("", "blank")});
    EXPECT_EQ(root.getSubItemIndex("NAME"), 0);
    // The empty name is matched like any other and finds the third sub-element, whereas null finds
    // nothing.
    EXPECT_EQ(root.getSubItemIndex(""), 2);
    EXPECT_EQ(root.getSubItemIndex("nam"), -1);
    EXPECT_EQ(root.getSubItemIndex(nullptr), -1);
    EXPECT_EQ(root["nAmE"].m_value, "first");
    EXPECT_EQ(root.getSubItem("missing"), nullptr);

    const XMLItem& readOnly = root;
    // A const element cannot grow, so a missing name yields the one shared null item and the count
    // stays at 3. The same look-up on the non-const root below adds a sub-element.
    const XMLItem& missing = readOnly["missing"];
    EXPECT_EQ(&missing, &XMLItem::nullItem());
    EXPECT_EQ(missing.m_name, "xml");
    EXPECT_TRUE(missing.m_value.isEmpty());
    EXPECT_EQ(root.subItemCount(), 3);

    XMLItem& created = root["missing"];
    EXPECT_EQ(root.subItemCount(), 4);
    EXPECT_EQ(&root["MISSING"], &created);

    // Sub-elements stay put while others are added.
    XMLItem& first = root.subItem(0);
    for (int i = 0; i < 100; ++i)
        root.addSubItem(XMLItem("entry"));
    EXPECT_EQ(&root.subItem(0), &first);

    // Removal goes by address: this element has a matching name but is not one of root's own. Once
    // the real one is removed, the reference first must not be used any more.
    const XMLItem stranger("name");
    EXPECT_FALSE(root.removeSubItem(&stranger));
    EXPECT_TRUE(root.removeSubItem(&first));
    EXPECT_EQ(root["name"].m_value, "second");
    EXPECT_FALSE(root.removeSubItem(nullptr));
}

TEST(XMLItem, CopiesAreDeep)
{
    const XMLItem original = sampleDocument();
    XMLItem copy = original;
    copy["profile"]["id"].m_value = "43";
    copy["profile"].addSubItem(XMLItem("added"));
    // Compares with a freshly built sample, so a change that reached the original through the copy
    // would show.
    EXPECT_EQ(indented(original), indented(sampleDocument()));

    copy = original;
    EXPECT_EQ(indented(copy), indented(original));
    const XMLItem& self = copy;
    copy = self;
    EXPECT_EQ(indented(copy), indented(original));

    // The source may be a descendant of the element it replaces.
    copy = copy["profile"]["options"];
    EXPECT_EQ(indented(copy), indented(original["profile"]["options"]));
    XMLItem moved = original;
    // The source lies inside the target here and in the copy above. An assignment that dropped the
    // target's sub-elements first would destroy what it is about to take over.
    moved = std::move(moved["profile"]);
    EXPECT_EQ(indented(moved), indented(original["profile"]));
}

TEST(XMLItem, ClearGivesTheDefaultElement)
{
    XMLItem item = sampleDocument();
    // The sample's top element has no value, so one is set for clear() to remove.
    item.m_value = "text";
    item.clear();
    EXPECT_EQ(indented(item), "<xml/>\n");
}

TEST(XMLItem, SavesAndLoadsFiles)
{
    const QTemporaryDir folder;
    const XMLItem document = sampleDocument();
    for (const bool compactForm : {false, true}) {
        const QByteArray path = QFile::encodeName(folder.filePath(compactForm ? "compact.xml" : "indented.xml"));
        ASSERT_TRUE(document.save(path.constData(), compactForm));
        QFile file(QString::fromUtf8(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file holds exactly the generated text, with no declaration or byte order mark added.
        EXPECT_EQ(file.readAll().toStdString(), compactForm ? compact(document) : indented(document));

        XMLItem loaded;
        ASSERT_TRUE(loaded.load(path.constData()));
        // Compared in the compact form because loading the compact file puts leaves first, which
        // would change the indented text.
        EXPECT_EQ(compact(loaded), compact(document));
    }

    XMLItem item;
    EXPECT_FALSE(item.load(QFile::encodeName(folder.filePath("missing.xml")).constData()));
    QFile empty(folder.filePath("empty.xml"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(item.load(QFile::encodeName(empty.fileName()).constData()));
    EXPECT_FALSE(item.load(nullptr));

    EXPECT_FALSE(document.save(QFile::encodeName(folder.filePath("no/such/folder.xml")).constData(), false));
    EXPECT_FALSE(document.save(nullptr, false));
    // This Linux device can be opened but fails writes for lack of space, so it reaches the
    // failure after opening that a missing folder cannot show.
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(document.save("/dev/full", false));
    }
}

TEST(XMLItem, EncodeAndDecode)
{
    // An ampersand is escaped even where it already begins an entity, which is what lets decode()
    // restore the exact input.
    EXPECT_EQ(XMLItem::encode(R"(a&b<c>d'e"f&amp;)").view(), "a&amp;b&lt;c&gt;d&apos;e&quot;f&amp;amp;");
    EXPECT_EQ(XMLItem::decode("&lt;&gt;&apos;&quot;&amp;").view(), R"(<>'"&)");
    // The result of one replacement is not looked at again, so &amp;lt; ends as &lt;. Upper case
    // names, numeric references and a name without its semicolon are left as they stand.
    EXPECT_EQ(XMLItem::decode("&amp;lt;&#65;&AMP;&lt").view(), "&lt;&#65;&AMP;&lt");
    EXPECT_EQ(XMLItem::decode(XMLItem::encode("&amp;<tag attr=\"'\">")).view(), "&amp;<tag attr=\"'\">");
}
