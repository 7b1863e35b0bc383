/*
 * Drives a pool of proxy configurations and judges it by its results: the entries it hands out,
 * their order, and the text file it keeps in a temporary folder. The tests with a file call
 * initialize first and then save, or write the file by hand and let initialize load it. Saved
 * state is looked at as raw text and through a second pool that loads the same file. The last test
 * leaves the file out and lets two threads use one pool.
 */
#include "net/ConfigurationsPool.h"

#include "settings/InternetTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

using Record = QSharedPointer<ProxyInfo>;

// The source comes last here, unlike in `create`, so that most tests can leave it at PS_MANUAL.
// The script is left empty; a test that needs one sets it on the finished record.
Record proxy(ProxyInfo::ProxyType type, const QString& host, quint16 port, const QString& name = {},
             const QString& password = {}, const QString& domain = {},
             ProxyInfo::ProxySource source = ProxyInfo::PS_MANUAL)
{
    return Record::create(type, source, host, port, name, password, domain, QString());
}

// Host and port both come from `n`, so records with different numbers differ in both: 3 gives
// proxy3.test with port 3003.
Record numbered(int n)
{
    return proxy(ProxyInfo::PT_HTTPS, QString("proxy%1.test").arg(n), static_cast<quint16>(3000 + n));
}

class ConfigurationsPoolTest : public testing::Test {
protected:
    QString path() const { return QDir(folder.path()).filePath(ConfigurationsPool::kFileName); }

    // A missing file and an empty one both read as empty here; ask the pool whether the file
    // exists.
    QByteArray file() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QByteArray& text) const
    {
        QFile file(path());
        // The assertion needs a function that returns void, and a failure leaves just this helper:
        // the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk when `file` is destroyed at the end of the helper, so before a
        // following initialize reads them.
        file.write(text);
    }

    /// A second pool, as the program has after a restart.
    QList<Record> reloaded() const
    {
        // A new object, so that the entries come from the file and not from the memory of `pool`.
        ConfigurationsPool again;
        again.initialize(folder.path(), ConfigurationsPool::kFileName);
        return again.snapshot();
    }

    // Declared before `pool`, so that it is destroyed after it and the folder outlives the pool.
    QTemporaryDir folder;
    ConfigurationsPool pool;
};

TEST_F(ConfigurationsPoolTest, TheFileKeepsTheFiveLatestWorkingConfigurationsFirstAndOwnerOnly)
{
    // `=` and `;` are also the separators of the file's fields, so this password would break its
    // line if it were written as it is.
    const QString password = QString::fromUtf8("p\xc3\xa4ss\xe2\x82\xac w\xc3\xb6rd=;"); // not ASCII
    pool.initialize(folder.path(), ConfigurationsPool::kFileName);
    EXPECT_FALSE(pool.configurationsPoolFileExists());
    const Record working = proxy(ProxyInfo::PT_HTTP_WEB, "web.test", 8080, "alice", password, "CORP");
    EXPECT_TRUE(pool.saveConnectionConfiguration(working));
    // The limit of five pushes `working` out again: after the loop the pool holds 6, 5, 4, 3, 2.
    for (int n = 0; n < 7; ++n)
        EXPECT_TRUE(pool.saveConnectionConfiguration(numbered(n)));
    // A known entry moves to the front instead of being doubled: 3, 6, 5, 4, 2. Saving `working`
    // then drops 2, which gives the order checked below.
    EXPECT_TRUE(pool.saveConnectionConfiguration(numbered(3)));
    EXPECT_TRUE(pool.saveConnectionConfiguration(working));

    const QByteArray text = file();
    EXPECT_EQ(text.count('\n'), 5);
    EXPECT_FALSE(text.contains("alice"));
    EXPECT_FALSE(text.contains(password.toUtf8()));
    // Type and source are stored as the numbers of their enum values, here 4 for PT_HTTP_WEB and 3
    // for PS_MANUAL. Renumbering the enums would change the meaning of files already saved.
    EXPECT_TRUE(text.startsWith("type=4;source=3;host=web.test;port=8080;username=")) << text.constData();
    EXPECT_TRUE(text.contains(";domain=CORP;script=\n"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    // The mask removes the file type from the mode and leaves the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    const QList<Record> entries = reloaded();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_TRUE(entries[0]->isEqual(working));
    EXPECT_EQ(entries[0]->password(), password);
    EXPECT_TRUE(entries[0]->requiresDomain());
    EXPECT_FALSE(entries[0]->isNull());
    for (const auto& [index, n] : {std::pair{1, 3}, {2, 6}, {3, 5}, {4, 4}})
        EXPECT_TRUE(entries[index]->isEqual(numbered(n))) << index;

    // The latest one again writes nothing.
    ASSERT_TRUE(QFile::remove(path()));
    // With the file gone, a write would bring it back, so the next check proves more than the
    // returned false.
    EXPECT_FALSE(pool.saveConnectionConfiguration(working));
    EXPECT_FALSE(pool.configurationsPoolFileExists());
}

TEST_F(ConfigurationsPoolTest, RecordsAreMadeConsistentAndAScriptConfigurationNeedsItsScript)
{
    pool.initialize(folder.path(), ConfigurationsPool::kFileName);
    const Record direct = proxy(ProxyInfo::PT_DIRECT, {}, 0, {}, {}, {}, ProxyInfo::PS_MANUAL);
    EXPECT_TRUE(pool.saveConnectionConfiguration(direct));
    // The pool corrects the caller's own record through the shared pointer; it went in as
    // PS_MANUAL.
    EXPECT_EQ(direct->source(), ProxyInfo::PS_AUTODETECT);

    const Record noScript = proxy(ProxyInfo::PT_HTTPS, "a.test", 1, {}, {}, {}, ProxyInfo::PS_SCRIPT);
    EXPECT_FALSE(pool.saveConnectionConfiguration(noScript));
    // The refused record was not stored either: `direct` is still the sole entry.
    EXPECT_EQ(pool.size(), 1);

    const Record scripted = proxy(ProxyInfo::PT_HTTPS, "b.test", 2);
    scripted->setScript("http://wpad.test/proxy.pac");
    EXPECT_TRUE(pool.saveConnectionConfiguration(scripted));
    EXPECT_EQ(scripted->source(), ProxyInfo::PS_SCRIPT);
    EXPECT_EQ(pool.item(0)->source(), ProxyInfo::PS_SCRIPT);
    // With two entries, index 2 is one past the end and gives a null record.
    EXPECT_FALSE(pool.item(2));
}

TEST_F(ConfigurationsPoolTest, LoadingTakesEveryLineAsItComesAndTheNextAddTrimsToFive)
{
    const QString stored = InternetTools::encodePassword("exactly16bytes!!");
    QByteArray text = "TYPE=1;Host=old.test;PORT=81\n" // no source: given by hand
                      "\n"
                      "  type=2;script=http://x.test/a?b=c;junk;=v;  \n"   // no host: automatic
                      "type=3;source=2;host=s.test;port=65617;username=" + // port keeps its low 16 bits
                      stored.toLatin1() +
                      ";password=AAAA;domain=D\n"; // no whole block: empty
    for (int n = 0; n < 7; ++n)
        text += "type=1;source=3;host=" + QByteArray::number(n) + ".test;port=1\n";
    writeFile(text);
    pool.initialize(folder.path() + "/", ConfigurationsPool::kFileName);

    const QList<Record> entries = pool.snapshot();
    // The blank line makes no entry, so three described lines and seven numbered ones give ten.
    // Loading does not apply the limit of five.
    ASSERT_EQ(entries.size(), 10);
    EXPECT_TRUE(entries[0]->isEqual(proxy(ProxyInfo::PT_HTTPS, "old.test", 81)));
    EXPECT_EQ(entries[1]->type(), ProxyInfo::PT_SOCKS4);
    EXPECT_EQ(entries[1]->source(), ProxyInfo::PS_AUTODETECT);
    EXPECT_EQ(entries[1]->script(), "http://x.test/a?b=c");
    // 65617 - 65536 = 81.
    EXPECT_EQ(entries[2]->port(), 81);
    EXPECT_EQ(entries[2]->source(), ProxyInfo::PS_OS_SETTINGS);
    EXPECT_EQ(entries[2]->name(), "exactly16bytes!!");
    EXPECT_EQ(entries[2]->password(), "");
    EXPECT_TRUE(entries[2]->requiresDomain());

    pool.add(numbered(9));
    EXPECT_EQ(pool.size(), 5);
    EXPECT_TRUE(pool.item(0)->isEqual(numbered(9)));
    // The new entry is put before the ten loaded ones and the rest is cut to five, so the last one
    // left is the fourth loaded, 0.test.
    EXPECT_TRUE(pool.item(4)->isEqual(entries[3]));
}

TEST_F(ConfigurationsPoolTest, CredentialsReachTheEntriesTheyBelongToAndStayOutOfTheFileWhenNotSaved)
{
    pool.initialize(folder.path(), ConfigurationsPool::kFileName);
    pool.add(proxy(ProxyInfo::PT_HTTPS, "p.test", 8080));
    pool.add(proxy(ProxyInfo::PT_TCP_HTTP, "p.test", 8080));
    pool.add(proxy(ProxyInfo::PT_SOCKS5, "p.test", 8080));
    pool.add(proxy(ProxyInfo::PT_HTTPS, "other.test", 8080));

    // Type, host and port select the entry; the new name, password and domain are what it
    // receives.
    EXPECT_TRUE(pool.updateConnectionConfigurationCredentials(
        *proxy(ProxyInfo::PT_HTTPS, "p.test", 8080, "bob", "secret", "DOM")));
    const QList<Record> entries = pool.snapshot(); // other, socks5, tunnel, https
    EXPECT_EQ(entries[0]->name(), "");
    EXPECT_EQ(entries[1]->name(), "");
    EXPECT_EQ(entries[2]->name(), "") << "a tunnel entry does not take the CONNECT proxy's credentials";
    EXPECT_EQ(entries[3]->password(), "secret");
    EXPECT_TRUE(entries[3]->requiresDomain());

    // Credentials entered for the tunnel through the proxy also belong to the CONNECT proxy.
    pool.updateConnectionConfigurationCredentials(*proxy(ProxyInfo::PT_TCP_HTTP, "p.test", 8080, "eve", "x"));
    EXPECT_EQ(pool.item(2)->name(), "eve");
    EXPECT_EQ(pool.item(3)->name(), "eve");
    // The domain is replaced along with the name: this update brought none, so DOM is gone.
    EXPECT_FALSE(pool.item(3)->requiresDomain());
    EXPECT_EQ(pool.item(1)->name(), "") << "nor does a SOCKS entry of the same host and port";
    // No save was called since, so the update itself has written the file.
    EXPECT_EQ(reloaded().value(3)->name(), "eve");

    pool.setStoreCredentials(false);
    // The switch alone is not relied on to rewrite the file; this save does it.
    EXPECT_TRUE(pool.save());
    EXPECT_FALSE(file().contains("username=;password=;domain=DOM")) << file().constData();
    EXPECT_EQ(file().count("username=;password=;domain=;"), 4);
    EXPECT_EQ(reloaded().value(3)->name(), "");
}

TEST_F(ConfigurationsPoolTest, WalkersGetCopiesAndAnEndMarkWhileOthersChangeThePool)
{
    for (int n = 0; n < 5; ++n)
        pool.add(numbered(n));
    pool.goFirst();
    const Record first = pool.next();
    first->setHost("changed by the caller");
    EXPECT_EQ(pool.item(0)->host(), "proxy4.test");
    EXPECT_EQ(pool.first()->host(), "proxy4.test");
    // The walk goes on at the second entry: `first` did not move its position.
    EXPECT_EQ(pool.next()->host(), "proxy3.test");

    std::atomic<bool> walking{false};
    std::atomic<bool> done{false};
    std::thread changer([&] {
        while (!walking)
            std::this_thread::yield(); // so that the changes overlap the walks
        // Nine different records against a limit of five make the adds both move known entries and
        // push old ones out; the removals let the pool shrink during a walk.
        for (int n = 0; n < 2000; ++n) {
            pool.add(numbered(n % 9));
            if (n % 7 == 0)
                pool.removeLast();
        }
        done = true;
    });
    walking = true;
    // At least one walk takes place even if the changes are already done.
    do {
        pool.goFirst();
        while (const Record entry = pool.next())
            ASSERT_TRUE(entry->host().startsWith("proxy"));
    } while (!done);
    changer.join();
    EXPECT_LE(pool.size(), 5);
    // The last walk ended at the end mark, so the position has to go back before `hasMore` can be
    // true.
    pool.goFirst();
    EXPECT_TRUE(pool.hasMore());
    pool.clear();
    EXPECT_FALSE(pool.hasMore());
    EXPECT_FALSE(pool.next());
    EXPECT_FALSE(pool.first());
}

} // namespace
