/*
 * Describes the JSON shape of the girls file: a database object holding a list of records, each
 * listing its fields for the JSON reader. The quoted names are the keys in the file, so renaming
 * one means changing the data too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"

// One girl's record of the girls file of a language.
struct GirlDictionary {
    // Read from the record itself; nothing here ties it to the record's position in the list.
    int32_t index = 0;
    std::string name;
    std::string description;
    std::vector<std::string> selfieInfos;  // by selfie number
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("index", &GirlDictionary::index),
                               engine::JsonField("name", &GirlDictionary::name),
                               engine::JsonField("description", &GirlDictionary::description),
                               engine::JsonField("selfieInfos", &GirlDictionary::selfieInfos));
    }
};

struct GirlDatabase {
    std::vector<GirlDictionary> girls;
    static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("girls", &GirlDatabase::girls)); }
};
