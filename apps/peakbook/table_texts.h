#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace peakbook {

// The texts of a table, made at its first write: a table never filled reads as empty texts and costs nothing
// at start (the all-station table alone is 85 000 texts, 2.7 MB).
class TableTexts {
  public:
    explicit TableTexts(std::size_t size) : size_(size) {}
    const std::string& operator[](std::size_t i) const {
        static const std::string none;
        return texts_.empty() ? none : texts_[i];
    }
    std::string& operator[](std::size_t i) {
        if (texts_.empty())
            texts_.resize(size_);
        return texts_[i];
    }
    bool empty() const { return texts_.empty(); }
    auto begin() { return texts_.begin(); }
    auto end() { return texts_.end(); }

  private:
    std::size_t size_;
    std::vector<std::string> texts_;
};

} // namespace peakbook
