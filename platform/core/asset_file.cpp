/*
 * Reads a whole regular file into memory, within the size limit and checks that the caller's rules
 * set. The path is checked before it is opened and the open descriptor again after, since the two
 * may not be the same file. The bytes then arrive in three steps through one growing buffer: the
 * head, which the caller may reject, the rest up to the limit, and one probing byte beyond it. A
 * failure at any step is returned as a reason, and the bytes read so far are dropped.
 */
#include "platform/core/asset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brindlecove {
namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 16;

// Owns the descriptor, so every early return after opening closes it. Copying is barred because
// two owners would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string DefaultOpenError(int error) {
  return error == ENOENT ? "file not found"
                         : std::string("cannot open file (") + std::strerror(error) + ")";
}

std::string DescribeOpenError(const AssetFileRules& rules, int error) {
  return rules.describeOpenError ? rules.describeOpenError(error) : DefaultOpenError(error);
}

Failure ReadError(int error) {
  return Fail(std::string("cannot read file (") + std::strerror(error) + ")");
}

Failure TooLarge(std::uint64_t maxBytes) {
  return Fail("file too large (more than " + std::to_string(maxBytes) + " bytes)");
}

// Symbolic links are followed before this is asked, so what is left is one of these.
const char* KindName(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a socket";
}

// A file of exactly maxBytes passes. The kind is tested before the size, so st_size is compared
// for regular files only.
Result<void> CheckFile(const struct stat& status, std::uint64_t maxBytes) {
  // A directory keeps the words that reading one has always given.
  if (S_ISDIR(status.st_mode)) return ReadError(EISDIR);
  if (!S_ISREG(status.st_mode)) {
    return Fail(std::string("not a regular file (") + KindName(status.st_mode) + ")");
  }
  if (static_cast<std::uint64_t>(status.st_size) > maxBytes) return TooLarge(maxBytes);
  return {};
}

// Appends up to `limit` bytes, fewer where the file ends.
Result<void> AppendBytes(const FileDescriptor& file, std::uint64_t limit,
                         std::vector<std::uint8_t>& bytes) {
  while (limit > 0) {
    const std::size_t start = bytes.size();
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(limit, kReadChunk));
    bytes.resize(start + want);
    const ssize_t got = read(file.get(), bytes.data() + start, want);
    // Trims the buffer to what arrived; an error counts as zero, so no filler bytes stay behind.
    bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    // A read interrupted by a signal is tried again with the limit unchanged.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadError(errno);
    if (got == 0) break;
    // A short read just leads to another round: a limit of 100000 asks for 65536 bytes, then for
    // 34464 if the first came in full.
    limit -= static_cast<std::uint64_t>(got);
  }
  return {};
}

Result<std::vector<std::uint8_t>> ReadOpenFile(const FileDescriptor& file, std::uint64_t size,
                                               const AssetFileRules& rules) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(size) + 1);
  // Capping the head at maxBytes keeps the subtraction for the body below from wrapping round.
  const std::uint64_t headBytes = std::min<std::uint64_t>(rules.headBytes, rules.maxBytes);
  if (auto head = AppendBytes(file, headBytes, bytes); !head) return head.failure();
  if (rules.checkHead) {
    if (auto head = rules.checkHead(bytes); !head) return head.failure();
  }
  if (auto body = AppendBytes(file, rules.maxBytes - bytes.size(), bytes); !body) {
    return body.failure();
  }
  // A byte past the limit shows a file that has grown since it was measured.
  if (auto extra = AppendBytes(file, 1, bytes); !extra) return extra.failure();
  // With maxBytes 10 and a head of 4, the body adds up to 6 and the probe 1, so 11 bytes means too
  // large.
  if (bytes.size() > rules.maxBytes) return TooLarge(rules.maxBytes);
  return bytes;
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadAssetFile(const std::string& path,
                                                const AssetFileRules& rules) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return Fail(DescribeOpenError(rules, errno));
  if (auto checked = CheckFile(status, rules.maxBytes); !checked) return checked.failure();
  // Non-blocking, in case the path became a FIFO since it was looked at.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.IsOpen()) return Fail(DescribeOpenError(rules, errno));
  // Overwrites the earlier status, so the size passed on belongs to the file really opened.
  if (fstat(file.get(), &status) != 0) return ReadError(errno);
  if (auto checked = CheckFile(status, rules.maxBytes); !checked) return checked.failure();
  return ReadOpenFile(file, static_cast<std::uint64_t>(status.st_size), rules);
}

}  // namespace brindlecove
