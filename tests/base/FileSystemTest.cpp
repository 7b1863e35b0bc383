#include "base/FileSystem.h"

#include "base/File.h"
#include "base/FileEnumerator.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> namesIn(const std::string& folder)
{
    Array<String, int> names;
    FileSystem::listDirectory(folder.c_str(), names);
    std::vector<std::string> result;
    for (const String& name : names)
        result.emplace_back(name.toStdString());
    return result;
}

bool exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

class FileSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_root = m_folder.path().toStdString();
    }

    std::string path(const std::string& name) const { return m_root + '/' + name; }
    void makeFile(const std::string& name, const char* text = "x") const
    {
        ASSERT_TRUE(File::save(path(name).c_str(), text, static_cast<int>(std::strlen(text))));
    }
    void makeFolder(const std::string& name) const { ASSERT_EQ(::mkdir(path(name).c_str(), 0700), 0); }

    QTemporaryDir m_folder;
    std::string m_root;
};

} // namespace

TEST(FileSystem, CollapseCancelsOnlyRealNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/./b/../c", "/a/c"},
        {"/a/b", "/a/b"},
        {"a", "a"},
        {"..", ".."},
        {"../a", "../a"},
        {"../../a", "../../a"},
        {"a/../../b", "../b"},
        {"a/b/../../..", ".."},
        {"/a//b", "/a//b"},
        {"/a//../b", "//b"},
        {"./a", "a"},
        {"a/./../b", "b"},
        {"/a/b/../", "/a/"},
        {"/../a", "/../a"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& [given, expected] : cases) {
        String path(given);
        FileSystem::collapse(path);
        EXPECT_EQ(path, expected) << given;
    }
}

TEST_F(FileSystemTest, MakeAbsolutePutsRelativeNamesUnderTheWorkingFolder)
{
    ASSERT_EQ(::chdir(m_root.c_str()), 0);
    EXPECT_EQ(FileSystem::makeAbsolute("a/../b"), String(path("a/../b").c_str()));
    EXPECT_EQ(FileSystem::makeAbsolute("/x/y"), "/x/y");
    EXPECT_EQ(FileSystem::makeAbsolute(""), "");
    EXPECT_EQ(FileSystem::makeAbsolute(nullptr), "");
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(FileSystem::makeAbsolute("tmp"), "/tmp");

    // A working folder longer than any fixed buffer.
    std::string deep = m_root;
    const std::string name(200, 'd');
    for (int level = 0; level < 8; ++level) {
        deep += '/' + name;
        ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    }
    ASSERT_EQ(::chdir(deep.c_str()), 0);
    EXPECT_EQ(FileSystem::makeAbsolute("x").toStdString(), deep + "/x");

    // A working folder that no longer exists leaves the name relative instead of putting it under the root.
    makeFolder("gone");
    ASSERT_EQ(::chdir(path("gone").c_str()), 0);
    ASSERT_EQ(::rmdir(path("gone").c_str()), 0);
    EXPECT_EQ(FileSystem::makeAbsolute("x"), "x");
}

TEST_F(FileSystemTest, CanonicalizeResolvesWhatExists)
{
    makeFolder("real");
    ASSERT_EQ(::symlink(path("real").c_str(), path("link").c_str()), 0);
    char resolved[PATH_MAX];
    ASSERT_NE(::realpath(path("real").c_str(), resolved), nullptr);
    const std::string real(resolved);

    EXPECT_EQ(FileSystem::canonicalize(path("link").c_str()).toStdString(), real);
    EXPECT_EQ(FileSystem::canonicalize(path("link/missing/more").c_str()).toStdString(), real + "/missing/more");
    EXPECT_EQ(FileSystem::canonicalize(path("link/missing/../other").c_str()).toStdString(), real + "/other");
    EXPECT_EQ(FileSystem::canonicalize("/missing-root-name/a/./b"), "/missing-root-name/a/b");
    EXPECT_EQ(FileSystem::canonicalize(std::string(PATH_MAX, 'a').c_str()), "null");
    EXPECT_EQ(FileSystem::canonicalize(nullptr), "");
}

TEST_F(FileSystemTest, AttributesTellTheKindOfEntry)
{
    makeFile("file");
    makeFolder("folder");
    EXPECT_EQ(FileSystem::getBooleanAttributes(path("file").c_str()), 3);
    EXPECT_EQ(FileSystem::getBooleanAttributes(path("folder").c_str()), 5);
    EXPECT_EQ(FileSystem::getBooleanAttributes("/dev/null"), 1);
    EXPECT_EQ(FileSystem::getBooleanAttributes(path("missing").c_str()), 0);
    EXPECT_EQ(FileSystem::getBooleanAttributes(nullptr), 0);
}

TEST_F(FileSystemTest, FileOperations)
{
    const std::string file = path("file");
    makeFile("file", "hello");
    EXPECT_EQ(FileSystem::getFileLength(file.c_str()), 5);
    EXPECT_EQ(FileSystem::getFileLength(path("missing").c_str()), 0);
    EXPECT_EQ(FileSystem::getFileLength(nullptr), -1);
    EXPECT_TRUE(FileSystem::checkAccess(file.c_str(), false));
    EXPECT_FALSE(FileSystem::checkAccess(path("missing").c_str(), false));

    constexpr time_t kModified = 1'500'000'000;
    EXPECT_TRUE(FileSystem::setLastModifiedTime(file.c_str(), kModified));
    EXPECT_EQ(FileSystem::getLastModifiedTime(file.c_str()), kModified);
    EXPECT_FALSE(FileSystem::setLastModifiedTime(path("missing").c_str(), kModified));
    EXPECT_EQ(FileSystem::getLastModifiedTime(path("missing").c_str()), 0);

    ASSERT_TRUE(FileSystem::setReadOnly(file.c_str()));
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0222, 0U);

    const std::string created = path("created");
    EXPECT_GE(FileSystem::createFileExclusively(created.c_str()), 0);
    EXPECT_EQ(FileSystem::createFileExclusively(created.c_str()), -2);
    EXPECT_EQ(FileSystem::createFileExclusively(path("missing/x").c_str()), -1);
    EXPECT_EQ(FileSystem::createFileExclusively(nullptr), -1);

    EXPECT_TRUE(FileSystem::renameFile(created.c_str(), path("renamed").c_str()));
    EXPECT_THAT(namesIn(m_root), UnorderedElementsAre("file", "renamed"));
    EXPECT_TRUE(FileSystem::deleteFile(path("renamed").c_str()));
    EXPECT_FALSE(FileSystem::deleteFile(path("renamed").c_str()));
    EXPECT_FALSE(FileSystem::deleteFile(nullptr));
    EXPECT_THAT(namesIn(m_root), UnorderedElementsAre("file"));
    EXPECT_THAT(namesIn(path("missing")), testing::IsEmpty());
    EXPECT_EQ(FileSystem::listRoots0(), 0);
}

TEST_F(FileSystemTest, CreateDirectoryMakesTheMissingFoldersAbove)
{
    makeFolder("a");
    EXPECT_TRUE(FileSystem::createDirectory(path("a/b/c/").c_str()));
    EXPECT_EQ(FileSystem::getBooleanAttributes(path("a/b/c").c_str()), 5);
    EXPECT_FALSE(FileSystem::createDirectory(path("a/b/c").c_str())) << "it exists";
    makeFile("file");
    EXPECT_FALSE(FileSystem::createDirectory(path("file/sub").c_str()));
    EXPECT_FALSE(FileSystem::createDirectory(nullptr));
}

TEST_F(FileSystemTest, DelTreeCountsWhatItRemovedAndFollowsNoLink)
{
    // Outside the tree, reachable from it only through links.
    makeFolder("outside");
    makeFile("outside/precious");

    makeFolder("tree");
    makeFile("tree/one");
    makeFolder("tree/sub");
    makeFile("tree/sub/two");
    ASSERT_EQ(::symlink(path("outside").c_str(), path("tree/sub/folder-link").c_str()), 0);
    ASSERT_EQ(::symlink(path("outside/precious").c_str(), path("tree/file-link").c_str()), 0);
    makeFolder("tree/stuck");
    ASSERT_EQ(::mkfifo(path("tree/stuck/pipe").c_str(), 0600), 0);

    // Removed: one, two, both links, sub. Kept: the pipe, so also stuck and tree itself.
    EXPECT_EQ(FileSystem::delTree(path("tree/").c_str()), 5);
    EXPECT_THAT(namesIn(path("tree")), UnorderedElementsAre("stuck"));
    EXPECT_THAT(namesIn(path("tree/stuck")), UnorderedElementsAre("pipe"));
    EXPECT_TRUE(exists(path("outside/precious")));

    ASSERT_EQ(::unlink(path("tree/stuck/pipe").c_str()), 0);
    EXPECT_EQ(FileSystem::delTree(path("tree").c_str()), 2);
    EXPECT_FALSE(exists(path("tree")));

    // A link to a folder, named as the tree itself, is not followed either.
    ASSERT_EQ(::symlink(path("outside").c_str(), path("top-link").c_str()), 0);
    EXPECT_EQ(FileSystem::delTree(path("top-link").c_str()), 0);
    EXPECT_EQ(FileSystem::delTree(path("top-link/").c_str()), 0);
    EXPECT_TRUE(exists(path("outside/precious")));
    EXPECT_EQ(FileSystem::delTree(path("outside/precious").c_str()), 0) << "a file is no tree";
    EXPECT_EQ(FileSystem::delTree(nullptr), 0);
}

TEST_F(FileSystemTest, DescriptorOperations)
{
    const std::string file = path("file");
    makeFile("file", "0123456789");
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::lseek(descriptor, 4, SEEK_SET), 4);

    EXPECT_EQ(FileSystem::getLength(descriptor), 10);
    EXPECT_EQ(FileSystem::isEOF(descriptor), 0);
    EXPECT_EQ(FileSystem::available(descriptor), 6);
    EXPECT_EQ(::lseek(descriptor, 0, SEEK_CUR), 4) << "measuring keeps the position";

    EXPECT_TRUE(FileSystem::setLength(descriptor, 4));
    EXPECT_EQ(FileSystem::getLength(descriptor), 4);
    EXPECT_EQ(FileSystem::isEOF(descriptor), 1);
    EXPECT_EQ(FileSystem::available(descriptor), 0);
    EXPECT_TRUE(FileSystem::setLength(descriptor, 100));
    EXPECT_EQ(FileSystem::getFileLength(file.c_str()), 100);
    EXPECT_FALSE(FileSystem::setLength(descriptor, -1));
    ::close(descriptor);

    const int readOnly = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(FileSystem::setLength(readOnly, 1));
    ::close(readOnly);

    EXPECT_EQ(FileSystem::getLength(-1), -1);
    EXPECT_EQ(FileSystem::isEOF(-1), -1);
    EXPECT_EQ(FileSystem::available(-1), 0);

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ASSERT_EQ(::write(pipe[1], "abc", 3), 3);
    EXPECT_EQ(FileSystem::available(pipe[0]), 3);
    EXPECT_EQ(FileSystem::isEOF(pipe[0]), -1) << "a pipe has no position";
    ::close(pipe[0]);
    ::close(pipe[1]);
}

TEST_F(FileSystemTest, EnumeratorWalksOneFolder)
{
    makeFile("a");
    makeFolder("b");
    FileEnumerator entries;
    EXPECT_FALSE(entries.open(""));
    EXPECT_FALSE(entries.next());
    ASSERT_TRUE(entries.open(m_root.c_str()));
    EXPECT_TRUE(entries.getName().isEmpty());
    std::vector<std::string> seen;
    while (entries.next())
        seen.push_back(entries.getName().toStdString());
    EXPECT_THAT(seen, UnorderedElementsAre("a", "b"));
    EXPECT_TRUE(entries.getName().isEmpty());
    EXPECT_FALSE(entries.next());
}
