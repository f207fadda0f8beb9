#include "files/folder_listings.h"

namespace zovida {

const FolderIndex* FolderListings::find(const std::string& folder, const List& list) {
  if (const auto it = held_.find(folder); it != held_.end()) {
    byAge_.splice(byAge_.begin(), byAge_, it->second.age);
    return &it->second.index;
  }
  std::optional<FolderIndex> made = list(folder);
  if (!made) return nullptr;
  const std::size_t size = made->bytesHeld() + folder.size();
  while (byAge_.size() > kKeptRecent - 1 && bytes_ + size > byteBound_) {
    const auto oldest = held_.find(byAge_.back());
    bytes_ -= oldest->second.index.bytesHeld() + oldest->first.size();
    held_.erase(oldest);
    byAge_.pop_back();
  }
  byAge_.push_front(folder);
  bytes_ += size;
  return &held_.emplace(folder, Held{std::move(*made), byAge_.begin()}).first->second.index;
}

void FolderListings::clear() {
  held_.clear();
  byAge_.clear();
  bytes_ = 0;
}

}  // namespace zovida
