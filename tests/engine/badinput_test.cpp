/*
 * Feeds CWordRezidaro, and the readDocument and DocumentBuffer reading beneath it, paths that are
 * missing, of the wrong kind, unreadable, cut short, oversized or malformed. The tests check which
 * AnalysisFailure and errno each case yields and that a failed run leaves no words. TempDir gives
 * each test its own folder, removed afterwards. Further tests check three things: pseudo-files,
 * mapped large files and a reused buffer give the same text as a plain read in text mode; a mapped
 * file truncated underneath reads as zeros instead of ending the process; and random bytes under
 * every option keep the word totals consistent.
 */
#include "engine/documentreader.h"
#include "enginetesting.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zumvo {
namespace {

namespace fs = std::filesystem;

class TempDir
{
public:
    // The process id and a per-process counter keep folders distinct between tests and between
    // test processes running at once.
    TempDir()
        : m_path(fs::temp_directory_path() /
                 ("zumvo-engine-" + std::to_string(::getpid()) + "-" + std::to_string(++s_n)))
    {
        fs::create_directories(m_path);
    }
    ~TempDir() { fs::remove_all(m_path); }
    std::string write(const std::string &name, std::string_view bytes) const
    {
        const fs::path p = m_path / name;
        // Opening without append replaces any earlier file of that name, which the large-file test
        // relies on when it rewrites big.html and small.html.
        std::ofstream(p, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    const fs::path &path() const { return m_path; }

private:
    static inline int s_n = 0;
    fs::path m_path;
};

// A character device that reads endless bytes; empty when there is none.
std::string characterDevice()
{
    for (const char *path : {"/dev/zero", "/dev/urandom"}) {
        struct stat st
        {
        };
        // The path must exist and be a character device; when neither path is, the empty result
        // makes the device case be skipped below.
        if (::stat(path, &st) == 0 && S_ISCHR(st.st_mode))
            return path;
    }
    return {};
}

TEST(BadInput, FilesThatCannotBeAnalysed)
{
    TempDir dir;
    const std::string page = dir.write("page.html", "words");
    const std::string fifo = (dir.path() / "pipe").string();
    // The FIFO has no writer, so this case also checks that analysis returns without blocking on
    // it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = (dir.path() / "socket").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size, and the path must fit with a byte to spare. address{} zeroes that
    // spare byte, so the copy, which adds no terminator, still leaves the path NUL-terminated.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    struct Case
    {
        const char *name;
        std::string path;
        AnalysisResult expected;
        // Only the keyword case changes the mode: AnyDadarav with no keywords set fails with
        // NoDadaravs.
        AnalysisMode mode = AnalysisMode::Statistics;
    };
    const Case cases[] = {
        {"missing", (dir.path() / "missing.html").string(), {AnalysisFailure::Missing, ENOENT}},
        {"a file as a folder", page + "/x.html", {AnalysisFailure::Missing, ENOTDIR}},
        {"a folder", dir.path().string(), {AnalysisFailure::Directory, EISDIR}},
        {"empty", dir.write("empty.html", ""), {AnalysisFailure::Empty}},
        {"no text before 0x1A", dir.write("eof.txt", "\x1A rest"), {AnalysisFailure::NoText}},
        {"a FIFO, without waiting for a writer", fifo, {AnalysisFailure::NotRegularFile}},
        {"a socket", socketPath, {AnalysisFailure::NotRegularFile, ENXIO}},
        {"a device", characterDevice(), {AnalysisFailure::NotRegularFile}},
        {"no name", "", {AnalysisFailure::NoPath}},
        {"no keywords", page, {AnalysisFailure::NoDadaravs}, AnalysisMode::AnyDadarav},
        {"a readable page", page, {}},
    };
    AnalysisSettings settings;
    CWordRezidaro r;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // characterDevice returns an empty path when neither device exists, and only the "no name"
        // case is meant to run with one.
        if (c.path.empty() && c.expected.failure != AnalysisFailure::NoPath)
            continue; // no device to try
        const AnalysisResult got = r.Analyze(c.path, c.mode, settings);
        EXPECT_EQ(static_cast<int>(got.failure), static_cast<int>(c.expected.failure));
        EXPECT_EQ(got.error, c.expected.error) << std::strerror(got.error);
        // Words are empty exactly when the case expects failure; the readable page yields some.
        EXPECT_EQ(r.Words().empty(), !c.expected.ok());
    }
    ::close(listening);
}

TEST(BadInput, PseudoFilesAreReadToTheirEnd)
{
    // Their size says 0 (or less than they hold): what counts is the end of the file.
    const auto plainRead = [](const char *path) {
        std::string text;
        const int fd = ::open(path, O_RDONLY);
        char block[65536];
        // Reading stops at end of file or on an error, whatever the file's reported size.
        for (ssize_t n; fd >= 0 && (n = ::read(fd, block, sizeof block)) > 0;)
            text.append(block, static_cast<std::size_t>(n));
        if (fd >= 0)
            ::close(fd);
        return text;
    };
    DocumentBuffer buffer;
    std::size_t size = 0;
    ASSERT_TRUE(readDocument("/proc/version", buffer, size).ok());
    EXPECT_EQ(std::string(buffer.data(), size), plainRead("/proc/version"));
    AnalysisSettings settings;
    CWordRezidaro r;
    EXPECT_TRUE(r.Analyze("/proc/cpuinfo", AnalysisMode::Statistics, settings).ok());
    EXPECT_FALSE(r.Words().empty());

    // Larger than where reading starts: the buffer grows, keeping what it holds.
    const std::string symbols = plainRead("/proc/kallsyms");
    // The large part needs a pseudo-file at least four times kUnsizedDocumentStart; smaller
    // systems skip it after the first checks pass.
    if (symbols.size() < 4 * kUnsizedDocumentStart)
        GTEST_SKIP() << "no large pseudo-file here";
    ASSERT_TRUE(readDocument("/proc/kallsyms", buffer, size).ok());
    EXPECT_GT(size, 4 * kUnsizedDocumentStart);
    EXPECT_EQ(std::string(buffer.data(), 4096), symbols.substr(0, 4096));
    EXPECT_EQ(buffer.data()[size - 1], '\n') << "ends with a whole line";
    EXPECT_EQ(buffer.data()[size], '\0') << "padded";
}

// A large file is mapped, not read: the text, the text mode and the padding must come out
// as reading gives them, whatever the last page holds.
TEST(BadInput, LargeFilesGiveTheTextReadingGives)
{
    TempDir dir;
    const std::string words = "<p>Word count ok</p>\n";
    const auto page = DocumentBuffer::kPage;
    struct Case
    {
        const char *name;
        std::size_t size;
        std::string insert; // at the middle
    };
    // Sizes are set one byte, whole pages or ten bytes short of a page beyond kMapDocumentFrom, so
    // the mapped file's last page is full or partly empty.
    const Case cases[] = {
        {"tail of one byte", kMapDocumentFrom + 1, ""},
        {"whole pages", kMapDocumentFrom + 4 * page, ""},
        {"padding beyond the last page", kMapDocumentFrom + page - 10, ""},
        {"CR LF", kMapDocumentFrom + 100, "\r\n"},
        {"end of text", kMapDocumentFrom + 100, std::string("x\x1Ay")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        while (bytes.size() < c.size)
            bytes += words;
        bytes.resize(c.size);
        // The insert overwrites bytes at the middle and keeps the length at c.size; an empty
        // insert changes nothing.
        bytes.replace(c.size / 2, c.insert.size(), c.insert);
        std::string expected = bytes;
        // applyTextMode works in place and returns the new length, so the CR LF case comes out one
        // byte shorter and the 0x1A case ends at that byte.
        expected.resize(applyTextMode(expected.data(), expected.size()));
        const std::string path = dir.write("big.html", bytes);
        DocumentBuffer buffer;
        std::size_t size = 0;
        ASSERT_TRUE(readDocument(path, buffer, size).ok());
        ASSERT_EQ(size, expected.size());
        EXPECT_TRUE(std::string_view(buffer.data(), size) == expected);
        EXPECT_EQ(std::string(buffer.data() + size, kDocumentPadding),
                  std::string(kDocumentPadding, '\0'));
        // Reading into the same buffer afterwards gets memory it may write.
        ASSERT_TRUE(readDocument(dir.write("small.html", "a\r\nb"), buffer, size).ok());
        // size + 1 takes in the first padding byte, which must be NUL after a read into a buffer
        // that held a mapping.
        EXPECT_EQ(std::string(buffer.data(), size + 1), std::string("a\nb\0", 4));
    }
}

TEST(BadInput, AFileCutShortWhileMappedCostsItsPagesNotTheProcess)
{
    TempDir dir;
    const std::size_t size = kMapDocumentFrom + 3 * DocumentBuffer::kPage;
    const std::string path = dir.write("big.html", std::string(size, 'w'));
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    DocumentBuffer buffer;
    ASSERT_TRUE(buffer.mapFile(fd, size));
    ::close(fd);
    EXPECT_FALSE(buffer.lostPages());
    ASSERT_EQ(::truncate(path.c_str(), DocumentBuffer::kPage), 0);
    // volatile makes each read reach the mapped memory, so the reads past the new end cannot be
    // optimised away.
    const volatile char *text = buffer.data();
    EXPECT_EQ(text[0], 'w');
    EXPECT_EQ(text[size / 2], '\0'); // SIGBUS without the handler
    EXPECT_EQ(text[size - 2 * DocumentBuffer::kPage], '\0');
    // Touching the truncated pages sets lostPages, and release clears it for the buffer's next
    // use.
    EXPECT_TRUE(buffer.lostPages());
    buffer.release();
    EXPECT_FALSE(buffer.lostPages());
}

TEST(BadInput, AFileCutShortDuringItsAnalysisFailsIt)
{
    TempDir dir;
    std::string text;
    while (text.size() < kMapDocumentFrom + DocumentBuffer::kPage)
        text += "<p>word</p>\n";
    const std::string path = dir.write("big.html", text);
    AnalysisSettings settings;
    CWordRezidaro r;
    bool cut = false;
    // First heard when the file is in: cut it before the scan reaches its pages.
    r.setScanProgress([&](std::size_t, std::size_t) {
        // cut records whether truncation succeeded, so it happens once; returning true each time
        // lets the scan go on into the lost pages.
        if (!cut)
            cut = ::truncate(path.c_str(), DocumentBuffer::kPage) == 0;
        return true;
    });
    const AnalysisResult got = r.Analyze(path, AnalysisMode::Statistics, settings);
    ASSERT_TRUE(cut);
    EXPECT_EQ(static_cast<int>(got.failure), static_cast<int>(AnalysisFailure::ReadError));
    EXPECT_EQ(got.error, EIO);
    EXPECT_TRUE(r.Words().empty());
    // The file now holds one page of text, which a fresh run analyses normally.
    EXPECT_TRUE(r.Analyze(path, AnalysisMode::Statistics, settings).ok()) << "what is left";
}

// Analyses path with the rights of the user nobody when running as root.
AnalysisResult analyzeAsUnprivileged(const std::string &path)
{
    AnalysisSettings settings;
    CWordRezidaro r;
    if (::geteuid() != 0)
        return r.Analyze(path, AnalysisMode::Statistics, settings);
    // Without root the analysis runs here directly. As root a child drops to user and group 65534
    // and reports the result as two ints through a pipe.
    int channel[2];
    if (::pipe(channel) != 0)
        return {AnalysisFailure::ReadError, errno};
    const pid_t child = ::fork();
    if (child == 0) {
        AnalysisResult result{AnalysisFailure::ReadError, EPERM};
        // The group is changed first, since after setuid the process could no longer change it; if
        // either call fails, the EPERM result is sent.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0)
            result = r.Analyze(path, AnalysisMode::Statistics, settings);
        const int message[2] = {static_cast<int>(result.failure), result.error};
        const bool sent = ::write(channel[1], message, sizeof message) == sizeof message;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    int message[2] = {static_cast<int>(AnalysisFailure::ReadError), 0};
    const bool received = ::read(channel[0], message, sizeof message) == sizeof message;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Covers a child that died before writing, or a failed fork: with the write end closed here,
    // read then sees end of file.
    if (!received)
        return {AnalysisFailure::ReadError, ECHILD};
    return {static_cast<AnalysisFailure>(message[0]), message[1]};
}

TEST(BadInput, FileWithoutReadPermission)
{
    TempDir dir;
    const std::string locked = dir.write("locked.html", "words here");
    ::chmod(locked.c_str(), 0);
    // Root ignores permission bits and is handled by analyzeAsUnprivileged; any other user who can
    // still read the file gets the test skipped.
    if (::geteuid() != 0 && ::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads files without read permission";
    const AnalysisResult got = analyzeAsUnprivileged(locked);
    EXPECT_EQ(static_cast<int>(got.failure), static_cast<int>(AnalysisFailure::NotReadable));
    EXPECT_EQ(got.error, EACCES) << std::strerror(got.error);
}

TEST(BadInput, ReadsARealFileInTextMode)
{
    TempDir dir;
    AnalysisSettings settings;
    CWordRezidaro r;
    ASSERT_TRUE(r.Analyze(dir.write("page.html", "<title>Big\r\nSale</title>\r\nend\x1Amore"),
                          AnalysisMode::Statistics, settings));
    EXPECT_EQ(r.TitleCharCount, 8);
    // Each cell in the dump reads count/characters, e.g. sale: 1 occurrence of 4 characters. CR LF
    // splits the words, and nothing after 0x1A is counted.
    EXPECT_EQ(testing::dump(r.Words()),
              "big: Count=1/3 Title=1/3\nend: Count=1/3 Body=1/3\nsale: Count=1/4 Title=1/4\n");
}

TEST(BadInput, OneAnalyserReadsDocumentsOfEverySizeInTurn)
{
    // The analyser keeps its read buffer between documents: a short text after a long one
    // must not see the long one's bytes, nor a long one after a short one be cut.
    TempDir dir;
    std::string big;
    // The text grows past 3 MiB, cycling through 977 distinct words with a CR LF after every
    // thirteenth.
    for (int i = 0; big.size() < (std::size_t{3} << 20); ++i)
        big += "word" + std::to_string(i % 977) + (i % 13 ? " " : "\r\n");
    const std::string pages[] = {
        dir.write("big.html", big),
        dir.write("short.html", "<title>Red</title> apple"),
        dir.write("medium.html", big.substr(0, 200000) + " tail"),
        dir.write("tiny.html", "ok"),
        dir.write("medium2.html", big.substr(100, 200000)),
    };
    AnalysisSettings settings;
    CWordRezidaro reused;
    // Two rounds make each size follow each other size at least once; a fresh analyser on the same
    // page is the reference.
    for (int round = 0; round < 2; ++round) {
        for (const std::string &page : pages) {
            SCOPED_TRACE(page);
            CWordRezidaro fresh;
            ASSERT_TRUE(fresh.Analyze(page, AnalysisMode::Statistics, settings));
            ASSERT_TRUE(reused.Analyze(page, AnalysisMode::Statistics, settings));
            EXPECT_EQ(testing::dump(reused.Words()), testing::dump(fresh.Words()));
            EXPECT_EQ(reused.DocumentCharCount, fresh.DocumentCharCount);
        }
    }
}

TEST(BadInput, MalformedDocumentsAreConsumed)
{
    const std::string longWord(100000, 'x');
    struct Case
    {
        const char *name;
        std::string text;
        const char *expected;
    };
    const Case cases[] = {
        {"unclosed tag", "text <div class=a b c", "text: Count=1/4 Body=1/4\n"},
        {"unclosed quote in a link", "<a href=\"one two", "one: Link=1/3\ntwo: Link=1/3\n"},
        {"unclosed comment", "<!-- never closed", "closed: Comment=1/6\nnever: Comment=1/5\n"},
        {"unclosed meta content", "<meta name=keywords content=\"red apple",
         "apple: Count=1/5 Dadarav=1/5\nred: Count=1/3 Dadarav=1/3\n"},
        {"tag at the very end", "word <", "word: Count=1/4 Body=1/4\n"},
        {"cut tag names", "<h1", ""},
        {"cut entity", "a&nbs", "a: Count=1/1 Body=1/1\nnbs: Count=1/3 Body=1/3\n"},
        {"cut meta", "<meta", ""},
        {"cut map", "</ma", ""},
        {"cut alternate text", "<img alt=\"x", "x: Alt=1/1\n"},
        {"NUL inside text", std::string("one\0two", 7),
         "one: Count=1/3 Body=1/3\ntwo: Count=1/3 Body=1/3\n"},
        {"NUL inside an alternate text", std::string("<img alt=\"ab\0cd\">z", 17),
         "ab: Alt=1/2\ncd: Alt=1/2\n"},
        {"long word", longWord, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing::Analysis a;
        // Zero minimum length keeps one-letter words such as "a" and "x" in the expected dumps.
        a.settings.MinWordLength = 0;
        ASSERT_TRUE(a.run(c.text));
        if (c.expected) {
            EXPECT_EQ(a.words(), c.expected);
        }
    }

    testing::Analysis a;
    // Run again at default settings: 100000 characters give 100000 % 65536 = 34464 in the word's
    // Body cell.
    ASSERT_TRUE(a.run(longWord));
    EXPECT_EQ(a.rezidaro.DocumentCharCount, 100000);
    EXPECT_EQ((*a.rezidaro.Words().find(longWord))[Body].chars, 100000 % 65536)
        << "a cell takes the length modulo 65536";
}

TEST(BadInput, RandomBytesWithEveryOption)
{
    // The fixed seed makes every run use the same inputs; lengths range from 0 to 2040 in steps of
    // 8.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alphabet[] = "<>\"&!-=/_ aAhH1tlmeihrfsc;#pq\0\xC3\xA9\x1A\r\n";
    for (int round = 0; round < 200; ++round) {
        std::string text(static_cast<std::size_t>(byte(random) * 8), ' ');
        for (char &c : text)
            c = byte(random) % 4
                    ? alphabet[static_cast<std::size_t>(byte(random)) % (sizeof alphabet - 1)]
                    : static_cast<char>(byte(random));
        testing::Analysis a;
        a.collectAll();
        a.settings.MinusJoin = a.settings.UnderscoreJoin = a.settings.SlashJoin = round % 2;
        a.settings.NoNumericWords = a.settings.KillWordTerminalS = round % 3 == 0;
        a.settings.MinWordLength = round % 4;
        a.settings.CustomEndString = round % 5 ? "<!" : "";
        a.settings.CustomStartString = round % 7 ? "->" : "";
        a.rezidaro.SetDadaravs(round % 2 ? "a h" : "tl");
        const auto mode = static_cast<AnalysisMode>(round % 4);
        a.run(text, mode);
        if (mode != AnalysisMode::Statistics) {
            EXPECT_TRUE(a.rezidaro.Words().empty());
            continue;
        }
        // Holds in every Statistics round: the Count cells of all words sum to the Count category
        // total.
        std::int64_t counted = 0;
        a.rezidaro.Words().forEach(
            [&](std::string_view, const WordStats &s) { counted += s[Count].count; });
        EXPECT_EQ(counted, a.rezidaro.CategoryWordTotal[Count]);
    }
}

} // namespace
} // namespace zumvo
