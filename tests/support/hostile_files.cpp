/*
 * Creates awkward file system entries in a fresh temporary folder and returns their paths, which
 * are good only while the owning object lives. A separate helper runs a thread that opens a given
 * FIFO after each ten seconds until its own destructor stops it. The two meet only in the path:
 * the FIFO must be made before the helper can open it.
 */
#include "tests/support/hostile_files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace brindlecove::testing {
namespace {

constexpr auto kPatience = std::chrono::seconds(10);

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

HostileFiles::HostileFiles() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hostile-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable and the folder is taken from
  // it afterwards.
  Require(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  folder_ = pattern;
}

HostileFiles::~HostileFiles() {
  std::error_code ignored;
  // Failure goes into the error code, as a destructor must not throw. Links are removed, not
  // followed.
  std::filesystem::remove_all(folder_, ignored);
}

std::string HostileFiles::Fifo() const {
  // The name is fixed, so a second call on the same object throws: mkfifo refuses an existing
  // path.
  std::string path = folder_ / "fifo";
  Require(mkfifo(path.c_str(), 0600) == 0, "mkfifo");
  return path;
}

std::string HostileFiles::LinkToDevZero() const {
  const std::filesystem::path path = folder_ / "zero";
  std::filesystem::create_symlink("/dev/zero", path);
  return path;
}

std::string HostileFiles::Socket() const {
  std::string path = folder_ / "socket";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, to leave room for the terminating null that the copy below includes.
  Require(path.size() < sizeof address.sun_path, "socket path length");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  Require(fd >= 0, "socket");
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);  // the socket file stays behind
  Require(bound, "bind");
  return path;
}

std::string HostileFiles::Sparse(const std::string& name, std::uint64_t size,
                                 std::span<const std::uint8_t> head) const {
  const std::filesystem::path path = folder_ / name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // The temporary stream above is already closed, so the head is on file before the hole is added.
  std::filesystem::resize_file(path, size);
  return path;
}

FifoRelease::FifoRelease(std::string fifo)
    : fifo_(std::move(fifo)), watcher_([this] { Watch(); }) {}

FifoRelease::~FifoRelease() {
  {
    // Setting the flag under the mutex keeps the watcher from missing it between its check and its
    // wait.
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_one();
  watcher_.join();
}

bool FifoRelease::Released() const {
  const std::lock_guard lock(mutex_);
  return released_;
}

void FifoRelease::Watch() {
  // The wait gives up the lock, so Released can be called meanwhile.
  std::unique_lock lock(mutex_);
  while (!done_.wait_for(lock, kPatience, [this] { return finished_; })) {
    // Read and write: opening does not wait for a reader, and the blocked reader sees a writer.
    const int fd = open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) close(fd);
    released_ = true;
  }
}

}  // namespace brindlecove::testing
