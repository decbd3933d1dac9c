// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folds of the tape's document by block number. A tape line too long to be laid out again at
// every key is held as several blocks, each ending at one of its rows' edges; the separator after
// each of them but the last is a fold, not a line break. Most tapes have none, and then a line is
// its block and every question here is answered without a search.

#include <algorithm>
#include <vector>

namespace tarvenock {

class FoldIndex {
 public:
  bool Empty() const { return blocks_.empty(); }
  int Count() const { return static_cast<int>(blocks_.size()); }
  void Clear() { blocks_.clear(); }

  // The folds among blocks numbered below `block`.
  int FoldsBefore(int block) const {
    return static_cast<int>(std::lower_bound(blocks_.begin(), blocks_.end(), block) -
                            blocks_.begin());
  }
  bool EndsInFold(int block) const {
    return std::binary_search(blocks_.begin(), blocks_.end(), block);
  }
  int LineOf(int block) const { return block - FoldsBefore(block); }
  // The number of the first block of line `line`: past the folds of the lines above it. The line
  // of the fold at index j is blocks_[j] - j, which never falls as j grows.
  int FirstBlockOf(int line) const {
    int low = 0;
    int high = Count();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (blocks_[mid] - mid < line) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return line + low;
  }
  // The block number of fold j (0 for the first).
  int Fold(int j) const { return blocks_[j]; }

  // After an edit that left blocks first to last (numbers after the edit) as it made them and
  // moved every block after them by `shift`: found holds the folds now among first to last, in
  // order. Returns how many folds the edit removed.
  int Update(int first, int last, int shift, const std::vector<int>& found) {
    const auto begin = std::lower_bound(blocks_.begin(), blocks_.end(), first);
    const auto end = std::upper_bound(begin, blocks_.end(), last - shift);
    const int removed = static_cast<int>(end - begin) - static_cast<int>(found.size());
    std::vector<int> after(end, blocks_.end());
    blocks_.erase(begin, blocks_.end());
    blocks_.insert(blocks_.end(), found.begin(), found.end());
    for (const int block : after) blocks_.push_back(block + shift);
    return removed;
  }

  // Forgets the folds of blocks from `block` on.
  void DropFrom(int block) {
    blocks_.erase(std::lower_bound(blocks_.begin(), blocks_.end(), block), blocks_.end());
  }

 private:
  std::vector<int> blocks_;
};

}  // namespace tarvenock
