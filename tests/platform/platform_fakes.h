#pragma once

#include "platform/file_test.h"
#include "platform/link_opener.h"
#include "platform/program_starter.h"
#include "platform/registry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hourvane::testing {

// Bytes of a string as the registry stores it, with or without the
// terminating NUL.
inline std::vector<std::uint8_t> StringData(const std::string &text, bool withNul = true) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    if (withNul) {
        data.push_back(0);
    }
    return data;
}

struct StoredValue {
    std::uint32_t type = kRegString;
    std::vector<std::uint8_t> data;
};

// A registry of keys below HKEY_LOCAL_MACHINE, held in memory. It behaves as
// the system does (data longer than the caller's buffer fails the query) and
// keeps count of every key opened and closed and of the rights asked for.
class FakeRegistry final : public RegistryReader {
public:
    void set(const std::string &key, const std::string &name, StoredValue value) {
        keys[key][name] = std::move(value);
    }
    void setString(const std::string &key, const std::string &name, const std::string &text,
                   bool withNul = true) {
        set(key, name, {kRegString, StringData(text, withNul)});
    }

    std::optional<RegistryKey> openKey(RegistryKey parent, const std::string &subKey,
                                       std::uint32_t access) override {
        accessAsked.push_back(access);
        keysOpened.push_back(subKey);
        const bool refused = readRightsOnly && (access & ~kKeyRead) != 0;
        if (parent != kLocalMachine || !keys.contains(subKey) || refused) {
            return std::nullopt;
        }
        const std::uintptr_t handle = nextHandle_++;
        open_[handle] = subKey;
        ++opened;
        return RegistryKey{handle};
    }

    std::optional<ValueRead> queryValue(RegistryKey key, const std::string &valueName,
                                        std::span<std::uint8_t> buffer) override {
        const auto handle = open_.find(static_cast<std::uintptr_t>(key));
        if (handle == open_.end()) {
            ++misuses;
            return std::nullopt;
        }
        const auto &values = keys.at(handle->second);
        const auto value = values.find(valueName);
        if (value == values.end()) {
            return std::nullopt;
        }
        const std::vector<std::uint8_t> &data = value->second.data;
        if (data.size() > buffer.size()) {
            return std::nullopt;
        }
        std::copy(data.begin(), data.end(), buffer.begin());
        return ValueRead{value->second.type, static_cast<std::uint32_t>(data.size())};
    }

    void closeKey(RegistryKey key) override {
        if (open_.erase(static_cast<std::uintptr_t>(key)) == 1) {
            ++closed;
        } else {
            ++misuses;
        }
    }

    std::size_t stillOpen() const { return open_.size(); }

    std::map<std::string, std::map<std::string, StoredValue>> keys;
    // Refuse rights beyond reading, as Windows does below HKEY_LOCAL_MACHINE
    // for a user who is not an administrator.
    bool readRightsOnly = false;
    std::vector<std::uint32_t> accessAsked;
    std::vector<std::string> keysOpened; // every key asked for, opened or not
    int opened = 0;
    int closed = 0;
    int misuses = 0; // queries or closes of keys that are not open

private:
    std::map<std::uintptr_t, std::string> open_;
    std::uintptr_t nextHandle_ = 0x100;
};

// Records the command lines it is asked to start; starts those listed as
// startable.
class FakeProgramStarter final : public ProgramStarter {
public:
    bool start(const std::string &commandLine) override {
        started.push_back(commandLine);
        return startable.contains(commandLine);
    }

    std::set<std::string> startable;
    std::vector<std::string> started; // every attempt, in order
};

class FakeFileTest final : public FileTest {
public:
    bool exists(const std::string &path) override {
        asked.push_back(path);
        return files.contains(path);
    }

    std::set<std::string> files;
    std::vector<std::string> asked;
};

class RecordingLinkOpener final : public LinkOpener {
public:
    void open(const std::string &link, NativeWindow owner) override {
        links.push_back(link);
        owners.push_back(owner);
    }

    std::vector<std::string> links;
    std::vector<NativeWindow> owners;
};

} // namespace hourvane::testing
