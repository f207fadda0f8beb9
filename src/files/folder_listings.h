// FolderListings: the folder indexes of one run, so each folder is listed at most once however
// many names search it until they are cleared (at each prompt of the checker). They are bounded
// in bytes: past the bound, the listing used longest ago is dropped (and listed again should a
// later name need it), but never one of the kKeptRecent used last. A look-up walks a path of
// folders, and lines that name two big folders in turn would otherwise list one of them again
// on every line; so the memory held is at most the bound and those few listings.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "dos/folder_index.h"

namespace zovida {

class FolderListings {
 public:
  using List = std::function<std::optional<FolderIndex>(const std::string& folder)>;

  static constexpr std::size_t kKeptRecent = 4;

  explicit FolderListings(std::size_t byteBound = std::size_t{64} << 20) : byteBound_(byteBound) {}

  // The index of folder, made by list() unless it is held; nullptr when list() fails (a failure
  // is not held: it costs no listing). Valid until the next call.
  const FolderIndex* find(const std::string& folder, const List& list);
  // Drops every listing.
  void clear();

 private:
  struct Held {
    FolderIndex index;
    std::list<std::string>::iterator age;
  };

  std::size_t byteBound_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Held> held_;
  std::list<std::string> byAge_;  // most recently used first
};

}  // namespace zovida
