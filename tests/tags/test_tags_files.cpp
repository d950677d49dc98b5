// ReadTag on files that are no regular files or that go away, a reader used again, and how
// much of a file it reads, up to files of 2 GiB and more.
#include "ReadCounter.h"
#include "ReaderExpect.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

class ReaderTest : public testing::Test {
protected:
    TempDir m_dir;
    TID3v2 m_tag;
};

// --- Files that are no regular files, missing files, reuse -----------------------------

TEST_F(ReaderTest, MissingFileAndEmptyPathFail) {
    EXPECT_FALSE(m_tag.ReadTag((m_dir.Path() / "missing.mp3").string()));
    ExpectCleared(m_tag);
    EXPECT_FALSE(m_tag.ReadTag(""));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, FolderAndDeviceFail) {
    EXPECT_FALSE(m_tag.ReadTag(m_dir.Path().string()));
    ExpectCleared(m_tag);
    // A device that would feed an endless stream of bytes.
    EXPECT_FALSE(m_tag.ReadTag("/dev/zero"));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, UnreadableFileFails) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files regardless of their mode";
    const std::string path = m_dir.Write("locked.mp3", Tag(kTitle));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_FALSE(m_tag.ReadTag(path));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, FifoWithoutWriterFailsAtOnce) {
    const std::string fifo = (m_dir.Path() / "pipe.mp3").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto result = std::async(std::launch::async, [&] {
        TID3v2 tag;
        const bool ok = tag.ReadTag(fifo);
        return ok || tag.HasTag;
    });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "ReadTag blocked on a FIFO";
        // Open and close the writing end so that a blocked open or read comes back.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    EXPECT_FALSE(result.get());
}

TEST_F(ReaderTest, FifoWithWriterFailsWithoutReading) {
    const std::string fifo = (m_dir.Path() / "pipe.mp3").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer that has written a whole tag but never closes: a reader that read from the
    // FIFO would get a tag, and a second read would wait forever.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const Bytes tag = Tag(kTitle);
    ASSERT_EQ(::write(writer, tag.data(), tag.size()), static_cast<ssize_t>(tag.size()));
    EXPECT_FALSE(m_tag.ReadTag(fifo));
    ExpectCleared(m_tag);
    ::close(writer);
    ::close(reader);
}

TEST_F(ReaderTest, ReaderUsedAgainStartsCleared) {
    const std::string tagged = m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()) + kAudio);
    const std::string plain = m_dir.Write("plain.mp3", kAudio);
    ASSERT_TRUE(m_tag.ReadTag(tagged));
    ASSERT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_TRUE(m_tag.ReadTag(plain));
    ExpectCleared(m_tag);

    ASSERT_TRUE(m_tag.ReadTag(tagged));
    EXPECT_FALSE(m_tag.ReadTag((m_dir.Path() / "missing.mp3").string()));
    ExpectCleared(m_tag);

    // A tag of an unknown version after a 2.3 one keeps only its own header facts.
    ASSERT_TRUE(m_tag.ReadTag(tagged));
    EXPECT_TRUE(m_tag.ReadTag(m_dir.Write("v5.mp3", Tag(kTitle, 5))));
    ExpectFields(m_tag, HeaderOnly(5, 26));
}

TEST_F(ReaderTest, ClearEmptiesEveryField) {
    ASSERT_TRUE(m_tag.ReadTag(m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()))));
    m_tag.Clear();
    ExpectCleared(m_tag);
}

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST_F(ReaderTest, NoDescriptorStaysOpen) {
    const std::string fifo = (m_dir.Path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> paths{
        m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()) + kAudio),
        m_dir.Write("short.mp3", "ID3"),
        m_dir.Write("plain.mp3", kAudio),
        m_dir.Write("v4.mp3", Tag(kTitle, 4)),
        m_dir.Write("broken.mp3", Tag(kTitle + Frame("TPE1", "", 0x80000000))),
        m_dir.Write("cut.mp3", Tag(kTitle + Frame("TPE1", Latin1("x"), 100))),
        m_dir.Path().string(),
        fifo,
        (m_dir.Path() / "missing").string()};
    const int before = OpenDescriptors();
    for (const auto& path : paths)
        m_tag.ReadTag(path);
    EXPECT_EQ(OpenDescriptors(), before);
}

// --- How much is read -----------------------------------------------------------------

TEST_F(ReaderTest, ReadsAtMostOneFrameHeaderAnd250BytesPerFrame) {
    if (!CanCountReads())
        GTEST_SKIP() << "/proc/self/io is not available";
    // Twelve table frames with a 100 000-byte picture in their middle, padding, audio.
    const Bytes body = FirstSixFrames() + Frame("APIC", Bytes(100000, 'P')) + LastSixFrames();
    const std::string path = m_dir.Write("pic.mp3", Tag(body + kPadding) + Bytes(50000, 'A'));

    const ReadCounter counter;
    ASSERT_TRUE(m_tag.ReadTag(path));
    const int64_t read = counter.Delta();
    EXPECT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_EQ(m_tag.UserUrl, "http://example.org/");
    // The tag header, thirteen frames and the read that finds the padding.
    EXPECT_LE(read, 10 + 14 * (10 + 250));
    EXPECT_GT(read, 10);
}

TEST_F(ReaderTest, AudioBehindTheTagIsNotRead) {
    if (!CanCountReads())
        GTEST_SKIP() << "/proc/self/io is not available";
    // No padding: the last frame ends where the tag ends, and the audio behind it would look
    // like a frame to a walk that went on.
    const Bytes tag = Tag(AllTwelveFrames());
    const std::string alone = m_dir.Write("alone.mp3", tag);
    const std::string withAudio =
        m_dir.Write("audio.mp3", tag + Frame("TIT2", Latin1("Audio")) + Bytes(5000, 'A'));

    const ReadCounter first;
    ASSERT_TRUE(m_tag.ReadTag(alone));
    const int64_t readAlone = first.Delta();
    const ReadCounter second;
    ASSERT_TRUE(m_tag.ReadTag(withAudio));
    const int64_t readWithAudio = second.Delta();
    EXPECT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_EQ(readWithAudio, readAlone);
}

// --- Files of 2 GiB and more ---------------------------------------------------------------

// A sparse file: the given bytes at its start, then a hole up to length.
std::string SparseFile(const TempDir& dir, const Bytes& head, off_t length) {
    const std::string path = dir.Write("big.mp3", head);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const bool grown = ::ftruncate(fd, length) == 0;
    ::close(fd);
    return grown ? path : std::string();
}

constexpr off_t kThreeGiB = off_t{3} << 30;

TEST_F(ReaderTest, LargeFileIsReadByTheSameRules) {
    const std::string path = SparseFile(m_dir, Tag(AllTwelveFrames() + kPadding), kThreeGiB);
    if (path.empty())
        GTEST_SKIP() << "no sparse files of 3 GiB here";
    ASSERT_TRUE(m_tag.ReadTag(path));
    ExpectFields(m_tag, AllTwelveFields(10 + static_cast<int32_t>(AllTwelveFrames().size()) + 32));
}

TEST_F(ReaderTest, LargeFileWithLargestSizes) {
    // The largest tag the size rule can give, and a frame that declares the largest size:
    // the position behind it lies past 2 GiB, and the walk ends there.
    const Bytes head =
        Header("\xFF\xFF\xFF\xFF"s) + kTitle + Frame("APIC", "picture", 0x7FFFFFFF) + kArtist;
    const std::string path = SparseFile(m_dir, head, kThreeGiB);
    if (path.empty())
        GTEST_SKIP() << "no sparse files of 3 GiB here";
    ASSERT_TRUE(m_tag.ReadTag(path));
    TID3v2 expected = TitleOnly(255 * (1 << 21) + 255 * (1 << 14) + 255 * (1 << 7) + 255 + 10);
    EXPECT_EQ(expected.TagSize, 538984585);
    ExpectFields(m_tag, expected);
}

} // namespace
