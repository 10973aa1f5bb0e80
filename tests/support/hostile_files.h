// Files that a loader may be handed by mistake or in malice: a FIFO, a device, a socket, a huge
// sparse file. Each lives in a folder of its own, removed with the object.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace brindlecove::testing {

class HostileFiles {
 public:
  HostileFiles();
  ~HostileFiles();
  HostileFiles(const HostileFiles&) = delete;
  HostileFiles& operator=(const HostileFiles&) = delete;

  std::string Fifo() const;
  std::string LinkToDevZero() const;
  std::string Socket() const;
  // `head` is written at the start; the rest up to `size` is a hole that reads as zeros.
  std::string Sparse(const std::string& name, std::uint64_t size,
                     std::span<const std::uint8_t> head) const;

 private:
  std::filesystem::path folder_;
};

// A reader that blocks opening the FIFO is let go every ten seconds (the FIFO gets a writer, which
// closes at once), so that the fault fails the test instead of hanging it.
class FifoRelease {
 public:
  explicit FifoRelease(std::string fifo);
  ~FifoRelease();
  FifoRelease(const FifoRelease&) = delete;
  FifoRelease& operator=(const FifoRelease&) = delete;

  // Whether a reader had to be let go.
  bool Released() const;

 private:
  void Watch();

  std::string fifo_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool released_ = false;
  std::thread watcher_;
};

}  // namespace brindlecove::testing
