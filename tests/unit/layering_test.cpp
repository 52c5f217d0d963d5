// The layer rule on the sources themselves: every folder of src/ includes only its own headers
// and those of the folders below it. The build enforces the rule for what each layer compiles;
// this test also catches a header that only a higher layer ever includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Rules = std::map<std::string, std::set<std::string>>;

/// The folders each folder may include, as the build writes them: "<folder>: <visible>...".
Rules ReadRules(const fs::path& file) {
    Rules rules;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string folder;
        words >> folder;
        folder.pop_back();  // the colon
        std::string visible;
        while (words >> visible) rules[folder].insert(visible);
    }
    return rules;
}

/// One "<file>:<line>: includes <header>, above <folder>" per include against the rules, and
/// one line per folder the rules do not know.
std::vector<std::string> Violations(const fs::path& sourceRoot, const Rules& rules) {
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z0-9_]+)/[^"]*")");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path relative = fs::relative(entry.path(), sourceRoot);
        if (!entry.is_regular_file() || relative.begin() == relative.end()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string folder = relative.begin()->string();
        const auto rule = rules.find(folder);
        if (rule == rules.end()) {
            found.push_back(relative.string() + ": folder \"" + folder +
                            "\" has no layer; add it to src/CMakeLists.txt");
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        std::smatch match;
        for (int line = 1; std::getline(in, text); ++line)
            if (std::regex_search(text, match, include) && !rule->second.contains(match[1]))
                found.push_back(relative.string() + ":" + std::to_string(line) + ": includes " +
                                match[0].str().substr(match[0].str().find('"')) + ", above " +
                                folder);
    }
    return found;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, NoFolderIncludesAHeaderAboveIt) {
    const Rules rules = ReadRules(POWERPATH_LAYERS_FILE);
    ASSERT_EQ(rules.at("platform"), std::set<std::string>{"platform"})
        << "the engine layer must see nothing of the game";
    const std::vector<std::string> violations = Violations(POWERPATH_SOURCE_DIR, rules);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layering, APlantedIncludeIsNamedByFileAndLine) {
    const fs::path root = fs::temp_directory_path() / "layering_test_tree";
    fs::remove_all(root);
    fs::create_directories(root / "platform" / "core");
    fs::create_directories(root / "board");
    std::ofstream(root / "platform" / "core" / "engine.cpp")
        << "#include \"platform/core/engine.h\"\n\n#include \"board/locate.h\"\n";
    std::ofstream(root / "board" / "locate.cpp") << "#include \"platform/core/engine.h\"\n";
    const Rules rules{{"platform", {"platform"}}, {"board", {"platform", "board"}}};

    EXPECT_EQ(Violations(root, rules),
              std::vector<std::string>{
                  "platform/core/engine.cpp:3: includes \"board/locate.h\", above platform"});
    fs::remove_all(root);
}

}  // namespace
