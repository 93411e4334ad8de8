#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Services.h"

namespace sim {

// Wraps a store and appends every write to a log before it reaches the store, so a test that kills the
// process can check that each write it was told about is in the file. One line a write:
//   <kind> <key length> <key> <value>
// with kind i, f or s; a string value runs to the end of the line, with \n and \\ escaped.
class LoggingStore : public eng::Store {
public:
    LoggingStore(std::unique_ptr<eng::Store> inner, const std::string& logPath);
    ~LoggingStore() override;
    bool ok() const { return fd_ >= 0; }
    // Writes whose line did not reach the log, and why the last of them did not.
    int lostLines() const { return lost_; }
    const std::string& lostWhy() const { return lostWhy_; }

    int getInt(std::string_view key, int def = 0) override { return inner_->getInt(key, def); }
    float getFloat(std::string_view key, float def = 0) override { return inner_->getFloat(key, def); }
    std::string getString(std::string_view key, std::string_view def = {}) override {
        return inner_->getString(key, def);
    }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) override { return inner_->has(key); }
    std::vector<Entry> entries() override { return inner_->entries(); }
    std::string notKept() const override { return inner_->notKept(); }
    int unsavedWrites() const override { return inner_->unsavedWrites(); }

private:
    void append(char kind, std::string_view key, const std::string& value);
    std::unique_ptr<eng::Store> inner_;
    int fd_ = -1;
    int lost_ = 0;
    std::string lostWhy_;
};

}  // namespace sim
