// Test support: a file that changes while it is read. ChangingStream passes reads through to a
// real stream and runs a change (truncating, extending or rewriting the file on disk) just before
// a chosen read, remembering how many bytes the reader had by then; ChangingFileSystem hands out
// such a stream for one name of a real folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "files/file_system.h"

namespace zovida {

class ChangingStream : public ByteStream {
 public:
  // change runs once, just before read number changeBefore (counted from 1).
  ChangingStream(std::unique_ptr<ByteStream> stream, int changeBefore, std::function<void()> change)
      : stream_(std::move(stream)), changeBefore_(changeBefore), change_(std::move(change)) {}

  std::size_t read(char* buffer, std::size_t size) override {
    if (++reads_ == changeBefore_) {
      deliveredBeforeChange_ = delivered_;
      change_();
    }
    const std::size_t got = stream_->read(buffer, size);
    delivered_ += got;
    return got;
  }
  std::uint64_t length() const override { return stream_->length(); }

  bool changed() const { return reads_ >= changeBefore_; }
  std::size_t deliveredBeforeChange() const { return deliveredBeforeChange_; }

 private:
  std::unique_ptr<ByteStream> stream_;
  int changeBefore_;
  std::function<void()> change_;
  int reads_ = 0;
  std::size_t delivered_ = 0;
  std::size_t deliveredBeforeChange_ = 0;
};

// A real file system in which the file whose stored name is changingName changes while read.
class ChangingFileSystem : public FileSystem {
 public:
  ChangingFileSystem(const FileSystem& real, std::string changingName, int changeBefore,
                     std::function<void()> change)
      : real_(real),
        changingName_(std::move(changingName)),
        changeBefore_(changeBefore),
        change_(std::move(change)) {}

  SearchResult search(std::string_view name, LookupKind kind) const override {
    return real_.search(name, kind);
  }
  std::unique_ptr<ByteStream> open(const std::string& path) const override {
    auto stream = real_.open(path);
    const bool changing =
        path.size() >= changingName_.size() &&
        path.compare(path.size() - changingName_.size(), std::string::npos, changingName_) == 0;
    if (!stream || !changing) return stream;
    return std::make_unique<ChangingStream>(std::move(stream), changeBefore_, change_);
  }

 private:
  const FileSystem& real_;
  std::string changingName_;
  int changeBefore_;
  std::function<void()> change_;
};

}  // namespace zovida
