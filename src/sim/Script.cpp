/*
 * Turns script text into checked command lines, and argument lists back into script text.
 * parseScript reads the text line by line, splitLine cuts each one into arguments and notes how
 * the quoted ones were written, and checkLine then judges the command. A line joins the result
 * only after both steps pass, and the first bad one ends the parse with its place and reason.
 * formatLine goes the other way and must keep to the quoting and escapes that splitLine
 * understands.
 */
#include "Script.h"

#include <cctype>
#include <sstream>

#include "Verbs.h"

namespace sim {

namespace {
// Fills args, and forms only when something was quoted. On false, why holds the reason and args
// may hold the arguments read so far, so the caller must drop them.
bool splitLine(const std::string& src, std::vector<std::string>& args, std::vector<ArgForm>& forms, std::string& why) {
    size_t i = 0, n = src.size();
    while (i < n) {
        while (i < n && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
        // '#' starts a comment only where a new argument could begin. Inside an unquoted word it
        // is an ordinary character, so Coin#2 stays one argument.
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
                    // A backslash as the last character leaves closed false, so the line is
                    // reported as an unclosed quote.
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
            if (i < n && (src[i] == '#' || src[i] == '/'))
                while (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) form.tail += src[i++];
            // The tail loop stops only at a blank or the end, so this catches text that starts
            // with neither '#' nor '/', such as "Coin"x.
            if (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) {
                why = "a quoted argument must be followed by a blank";
                return false;
            }
            // Keeps forms in step with args, so this must run before the argument itself is
            // pushed. For move "Coin"#2 1 2 3, args holds one entry here: the resize adds a
            // default form for move, and the quoted form lands at index 1.
            forms.resize(args.size());
            forms.push_back(std::move(form));
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) arg += src[i++];
        }
        args.push_back(std::move(arg));
    }
    return true;
}

}  // namespace

std::string checkLine(const Line& line) { return checkCommand(line); }

// Appends to out without clearing it. On failure the good lines before the bad one remain in out.
bool parseScript(const std::string& file, const std::string& text, std::vector<Line>& out, ParseError& err) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line{file, number, {}, {}};
        std::string why;
        if (!splitLine(raw, line.args, line.forms, why)) {
            err = {line.where(), why};
            return false;
        }
        // Blank and comment lines are dropped after they were counted, so where() still gives the
        // line's place in the text.
        if (line.args.empty()) continue;
        // Pads the unquoted arguments after the last quoted one, so that forms has one entry per
        // argument.
        if (!line.forms.empty()) line.forms.resize(line.args.size());
        if (auto bad = checkLine(line); !bad.empty()) {
            err = {line.where(), bad};
            return false;
        }
        out.push_back(std::move(line));
    }
    return true;
}

std::string formatLine(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) {
        if (!out.empty()) out += ' ';
        // Quoted when it would otherwise split, start a comment or read as an object's number.
        bool plain = !a.empty();
        for (char c : a)
            if (std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '#') plain = false;
        // A backslash alone does not force quotes, since splitLine takes it literally outside
        // them: a\b is written unchanged.
        if (plain) {
            out += a;
            continue;
        }
        out += '"';
        for (char c : a) {
            if (c == '"' || c == '\\') out += '\\';
            // A raw line break would end the script line in parseScript, even inside quotes.
            if (c == '\n') out += "\\n";
            else out += c;
        }
        out += '"';
    }
    return out;
}

}  // namespace sim
