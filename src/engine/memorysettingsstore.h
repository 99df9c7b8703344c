/*
 * Keeps every setting in one sorted map under the name "section/key", holding either an int or a
 * string. The getters and setters log each key they touch; reads() and writes() return these logs.
 * put seeds values without logging. keys lists a section's direct keys by walking the map from
 * that section's prefix.
 */
#pragma once

#include "engine/analysissettings.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zumvo {

// A settings store held in memory; it also records the order of reads and writes.
class MemorySettingsStore final : public SettingsStore
{
public:
    using Value = std::variant<int, std::string>;

    std::optional<int> getInt(std::string_view section, std::string_view key) const override
    {
        // The key is logged before the lookup, so misses and type mismatches are recorded too; the
        // section is not recorded.
        m_reads.emplace_back(key);
        const auto it = m_values.find(name(section, key));
        // A value stored as the other type reads as absent and is not converted: a string "5"
        // gives no int.
        if (it == m_values.end() || !std::holds_alternative<int>(it->second))
            return std::nullopt;
        return std::get<int>(it->second);
    }
    std::optional<std::string> getText(std::string_view section,
                                       std::string_view key) const override
    {
        m_reads.emplace_back(key);
        const auto it = m_values.find(name(section, key));
        if (it == m_values.end() || !std::holds_alternative<std::string>(it->second))
            return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void setInt(std::string_view section, std::string_view key, int value) override
    {
        m_writes.emplace_back(key);
        m_values[name(section, key)] = value;
    }
    void setText(std::string_view section, std::string_view key, std::string_view value) override
    {
        m_writes.emplace_back(key);
        m_values[name(section, key)] = std::string(value);
    }
    void remove(std::string_view section, std::string_view key) override
    {
        // Removing a key that is not there is still logged as a write.
        m_writes.emplace_back(key);
        m_values.erase(name(section, key));
    }
    std::vector<std::string> keys(std::string_view section) const override
    {
        std::vector<std::string> found;
        // The prefix is "section/", and map order keeps all its names together, starting at
        // lower_bound.
        const std::string prefix = name(section, {});
        for (auto it = m_values.lower_bound(prefix);
             it != m_values.end() && it->first.starts_with(prefix); ++it)
            if (it->first.find('/', prefix.size()) == std::string::npos)
                found.push_back(it->first.substr(prefix.size()));
        return found;
    }

    void put(std::string_view section, std::string_view key, Value value)
    {
        // Stores a value without logging a write; it replaces a value of either type.
        m_values[name(section, key)] = std::move(value);
    }
    const std::map<std::string, Value> &values() const { return m_values; }
    const std::vector<std::string> &reads() const { return m_reads; }
    const std::vector<std::string> &writes() const { return m_writes; }

private:
    static std::string name(std::string_view section, std::string_view key)
    {
        std::string n(section);
        n += '/';
        n += key;
        return n;
    }

    std::map<std::string, Value> m_values;
    // Mutable so that the const getters can log reads.
    mutable std::vector<std::string> m_reads;
    std::vector<std::string> m_writes;
};

} // namespace zumvo
