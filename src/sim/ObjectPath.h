#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace sim {

// How a script names an object:
//   Name            the object of that name (the first made among the active ones, else the first made)
//   Name#N          the Nth made of the live objects of that name (#1 the first), active or not
//   @Class[.Field]  the object carrying the first behaviour of class Class, or what its Field refers to
// and after any of them, /Class.Field steps from one object to what a behaviour of it refers to. A quoted
// name is exact; its number and path follow the closing quote ("Game Over"#2/Cls.Field).
struct ObjectPath {
    std::string name;                // empty for @Class
    int nth = 0;                     // 0: no number
    std::string behaviour;           // @Class, or the first step's class
    std::string behaviourField;      // @Class.Field
    std::vector<std::string> steps;  // Class.Field each
    std::string text;                // as written, for messages
    std::string literal;             // an unquoted name holding '#' or '/': tried first as an exact name
};

// Reads an object argument; empty when it reads, else the reason.
std::string parseObjectPath(const std::string& arg, bool quoted, const std::string& tail, ObjectPath& out);

// Finds the object; empty when found, else the reason.
std::string resolveObjectPath(eng::Engine& engine, const ObjectPath& path, eng::GameObject*& out);

}  // namespace sim
