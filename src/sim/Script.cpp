/*
 * Turns scenario text into checked command lines, and writes arguments back as such a line. Both
 * forms of parseScript lead to parseInto, which splits each line, checks its command and appends
 * it to one list shared by the whole recursion, so an included file's lines land where its include
 * stood. The chain of open files travels along to catch cycles and runaway nesting. Nothing is
 * executed here, and the first error ends the parse with its place and reason; lines read before
 * it stay in the list.
 */
#include "Script.h"

#include <cctype>
#include <filesystem>
#include <sstream>

#include "Verbs.h"

namespace sim {

namespace {
// Forms are filled only as far as the last quoted argument, and stay empty when there is none;
// parseInto pads the rest.
bool splitLine(const std::string& src, std::vector<std::string>& args, std::vector<ArgForm>& forms, std::string& why) {
    size_t i = 0, n = src.size();
    while (i < n) {
        while (i < n && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
        // A comment starts only where an argument could: "Coin#2" is one argument, while "Coin #2"
        // leaves just "Coin".
        if (i >= n || src[i] == '#') break;
        std::string arg;
        if (src[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = src[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // A backslash at the very end leaves closed false, so the line is reported as
                    // an unclosed quote.
                    if (i >= n) break;
                    char e = src[i++];
                    if (e == 'n') arg += '\n';
                    else if (e == '"' || e == '\\') arg += e;
                    else {
                        why = std::string("unknown escape \\") + e + " in a quoted argument";
                        return false;
                    }
                    continue;
                }
                arg += c;
            }
            if (!closed) {
                why = "a quoted argument is not closed";
                return false;
            }
            // An object's number or path goes on directly after its quoted name: "Coin"#2, "Menu"/Cls.Field.
            ArgForm form{true, {}};
            // The tail is taken raw up to the next blank, without escapes, and is kept apart from
            // the name, so a '#' or '/' inside the quotes stays part of the name.
            if (i < n && (src[i] == '#' || src[i] == '/'))
                while (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) form.tail += src[i++];
            // Refuses text stuck to the closing quote, such as "Coin"x, instead of guessing
            // whether it is one argument or two.
            if (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) {
                why = "a quoted argument must be followed by a blank";
                return false;
            }
            // Gives the bare arguments before this one default forms, so the new form gets the
            // index its argument is about to get. In touch "Coin"#2 there is one argument so far,
            // and the form lands at 1.
            forms.resize(args.size());
            forms.push_back(std::move(form));
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) arg += src[i++];
        }
        // A quoted "" is pushed too, so an empty argument is possible.
        args.push_back(std::move(arg));
    }
    return true;
}

}  // namespace

std::string checkLine(const Line& line) { return checkCommand(line); }

namespace {

// The includes open round the line being read, outermost first, each as the file system names it.
using Chain = std::vector<std::filesystem::path>;

// Resolves links and dots so that two spellings of one file compare equal, and accepts a path that
// does not exist. If the file system reports an error, the path is tidied as text only.
std::filesystem::path identity(const std::filesystem::path& p) {
    std::error_code ec;
    auto real = std::filesystem::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : real;
}

bool parseInto(const std::string& file, const std::string& text, const ReadScript* read, Chain& chain,
               std::vector<Line>& out, ParseError& err) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // getline leaves the '\r' of a CRLF file in place; it is dropped before splitting.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line{file, number, {}, {}};
        std::string why;
        if (!splitLine(raw, line.args, line.forms, why)) {
            err = {line.where(), why};
            return false;
        }
        if (line.args.empty()) continue;
        // Covers bare arguments after the last quoted one, so that forms is either empty or as
        // long as args.
        if (!line.forms.empty()) line.forms.resize(line.args.size());
        if (line.args[0] == "include") {
            if (line.args.size() != 2 || line.args[1].empty()) {
                err = {line.where(), "include takes 1 argument: FILE"};
                return false;
            }
            if (!read) {
                err = {line.where(), "include needs a script read from a file"};
                return false;
            }
            // The chain also holds the top script. With a depth of 8 it has 9 entries when eight
            // includes are open, and the next one is refused.
            if (static_cast<int>(chain.size()) >= kMaxIncludeDepth + 1) {
                err = {line.where(), "include " + line.args[1] + ": includes nest at most " +
                                         std::to_string(kMaxIncludeDepth) + " deep"};
                return false;
            }
            const std::string path = (std::filesystem::path(file).parent_path() / line.args[1]).string();
            auto id = identity(path);
            // Only files still being read count, so including one file twice in a row is allowed.
            for (const auto& open : chain)
                if (open == id) {
                    err = {line.where(), "include " + line.args[1] + ": a cycle, that file is already being read"};
                    return false;
                }
            std::string included;
            if (!(*read)(path, included, why)) {
                err = {line.where(), "include " + line.args[1] + ": " + why};
                return false;
            }
            chain.push_back(id);
            // On failure the chain is left as it is, since the whole parse ends.
            if (!parseInto(path, included, read, chain, out, err)) return false;
            chain.pop_back();
            continue;
        }
        // Checking while parsing reports a bad last line before the first command has run.
        if (auto bad = checkLine(line); !bad.empty()) {
            err = {line.where(), bad};
            return false;
        }
        out.push_back(std::move(line));
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& file, const std::string& text, std::vector<Line>& out, ParseError& err) {
    Chain chain;
    // The null reader is what makes an include line an error, so the chain can stay empty.
    return parseInto(file, text, nullptr, chain, out, err);
}

bool parseScript(const std::string& file, const std::string& text, const ReadScript& read, std::vector<Line>& out,
                 ParseError& err) {
    // Starting with the script itself catches a file that includes itself, and makes the depth
    // count come out right.
    Chain chain{identity(file)};
    return parseInto(file, text, &read, chain, out, err);
}

std::string formatLine(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) {
        if (!out.empty()) out += ' ';
        // Quoted when it would otherwise split, start a comment or read as an object's number.
        bool plain = !a.empty();
        // A backslash alone needs no quotes, as splitLine treats it as an escape only inside them.
        // A newline counts as a blank here, so it is written inside quotes, where \n can be read
        // back.
        for (char c : a)
            if (std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '#') plain = false;
        if (plain) {
            out += a;
            continue;
        }
        out += '"';
        for (char c : a) {
            // The argument say "hi" comes out as "say \"hi\"".
            if (c == '"' || c == '\\') out += '\\';
            if (c == '\n') out += "\\n";
            else out += c;
        }
        out += '"';
    }
    return out;
}

}  // namespace sim
