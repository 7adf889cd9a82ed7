#pragma once
// Reflection by name. Every scriptable class derives from fw::Object and has a
// ClassInfo: its dotted name, base, factory, field table, method table and
// statics. One declaration list per class builds the tables:
//
//   const fw::ClassInfo& Foo::staticClassInfo() {
//       static const fw::ClassInfo info = fw::ClassBuilder<Foo>("pkg.Foo", &Base::staticClassInfo())
//           .ctor()                         // factory with no arguments
//           .field("speed", &Foo::speed)
//           .method("jump", &Foo::jump)
//           .staticField("COUNT", &Foo::COUNT)
//           .staticMethod("make", &Foo::make)
//           .build();
//       return info;
//   }
//
// Classes are registered from one explicit registerAll(), never by
// self-registering statics.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/rt/ScriptError.h"

namespace fw {

class Dynamic;
class ClassInfo;

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    static const ClassInfo& staticClassInfo();
    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }
};

#define FW_CLASS_INFO                                                                                    \
public:                                                                                                  \
    static const ::fw::ClassInfo& staticClassInfo();                                                     \
    const ::fw::ClassInfo& classInfo() const override { return staticClassInfo(); }

struct FieldInfo {
    std::function<Dynamic(Object&)> get;
    std::function<void(Object&, const Dynamic&)> set; // empty: read-only
};



struct MethodInfo {
    std::function<Dynamic(Object&, std::span<const Dynamic>)> call;
    int arity = 0;
};

struct StaticInfo {
    std::function<Dynamic()> get;
    std::function<void(const Dynamic&)> set;                  // static fields
    std::function<Dynamic(std::span<const Dynamic>)> call;    // static methods
    int arity = 0;
};

class ClassInfo {
public:
    using Factory = std::function<std::shared_ptr<Object>(std::span<const Dynamic>)>;

    ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool isA(const ClassInfo& other) const;

    const FieldInfo* findField(std::string_view n) const;
    const MethodInfo* findMethod(std::string_view n) const;
    const StaticInfo* findStatic(std::string_view n) const; // this class only

    // Names declared on this class (not bases), in declaration order.
    const std::vector<std::string>& fieldNames() const { return fieldOrder_; }
    const std::vector<std::string>& methodNames() const { return methodOrder_; }
    const std::vector<std::string>& staticNames() const { return staticOrder_; }
    // The name of the field of this class (not bases) that lives at
    // `member` inside `o`, or null.
    const std::string* fieldAt(const Object& o, const void* member) const;

    bool canCreate() const { return bool(factory_); }
    std::shared_ptr<Object> create(std::span<const Dynamic> args) const;

    // Builder access.
    void addField(std::string n, FieldInfo f);
    // Records where a data-member field lives (`where` reads it from the object).
    void addFieldAddress(std::string n, std::function<const void*(const Object&)> where);
    void addMethod(std::string n, MethodInfo m);
    void addStatic(std::string n, StaticInfo s);
    void setFactory(Factory f) { factory_ = std::move(f); }

private:
    std::string name_;
    const ClassInfo* base_;
    Factory factory_;
    std::unordered_map<std::string, FieldInfo> fields_;
    std::unordered_map<std::string, MethodInfo> methods_;
    std::unordered_map<std::string, StaticInfo> statics_;
    std::vector<std::string> fieldOrder_, methodOrder_, staticOrder_;
    std::vector<std::pair<std::string, std::function<const void*(const Object&)>>> fieldAddresses_;
    friend class Registry;
};

// The class registry, keyed by dotted name.
class Registry {
public:
    static Registry& get();
    void add(const ClassInfo& info);
    const ClassInfo* find(std::string_view name) const;
    // Creates an instance by dotted name; null when unknown or not creatable.
    std::shared_ptr<Object> create(std::string_view name, std::span<const Dynamic> args = {}) const;
    // Reads a static by name ("Invalid field" rules as for members).
    Dynamic getStatic(std::string_view cls, std::string_view name) const;
    Dynamic callStatic(std::string_view cls, std::string_view name, std::span<const Dynamic> args) const;
    size_t size() const { return classes_.size(); }
    // The dotted names of the registered classes, in name order; with a
    // prefix, only those that start with it.
    std::vector<std::string> names(std::string_view prefix = {}) const;
    // Called with the class of every instance made by name (by create here
    // or a ClassInfo's create), after it is made; one observer at a time,
    // none by default, an empty function removes it. For records of what a
    // run made.
    void setCreationObserver(std::function<void(const ClassInfo&)> observer) { observer_ = std::move(observer); }

private:
    friend class ClassInfo;
    std::map<std::string, const ClassInfo*, std::less<>> classes_;
    std::function<void(const ClassInfo&)> observer_;
};

// By-name access on any object. Reading an unknown name gives null; reading
// a method gives a function bound to the object. Writing an unknown or
// read-only name throws ScriptError("Invalid field:" + name).
Dynamic getField(const std::shared_ptr<Object>& o, std::string_view name);
void setField(const std::shared_ptr<Object>& o, std::string_view name, const Dynamic& v);
bool hasField(const Object& o, std::string_view name);
// The declared name of the data member of `o` at `member` (an address inside
// `o`), searching its class and then its bases; null when no declared field
// lives there.
const std::string* fieldNameAt(const Object& o, const void* member);
// Calls a method by name; a missing method throws ScriptError.
Dynamic callMethod(const std::shared_ptr<Object>& o, std::string_view name, std::span<const Dynamic> args);

} // namespace fw
