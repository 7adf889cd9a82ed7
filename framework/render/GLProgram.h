#pragma once
// A GL program built stage by stage: compile a stage, attach it, link, then
// look up attribute and uniform locations and send uniform values. Failures
// come back as the driver's logs for the caller to report. Every call needs
// the GL context current; without a GL renderer the program is empty (id 0),
// lookups give -1 and the other calls do nothing.

#include <string>

namespace fw {

class GLProgram {
public:
    GLProgram();  // creates the program object
    ~GLProgram(); // deletes it
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles one stage: the stage object, or 0 with the driver's log in `log`
    // (the failed stage object is deleted).
    static unsigned compileStage(const std::string& source, bool fragment, std::string& log);
    // Attaches a compiled stage; the program keeps it alive, the handle is dropped.
    void attach(unsigned stage);
    // Links; false with the program's info log, its validate status and the GL error code.
    bool link(std::string& log, int& validateStatus, unsigned& error);

    bool linked() const { return linked_; }
    unsigned id() const { return id_; }
    int attribute(const std::string& name) const; // -1 when absent
    int uniform(const std::string& name) const;   // -1 when absent
    void use() const;                              // makes it current (none when not linked)

    // Values for the current program; location -1 is ignored.
    static void setInt(int location, int v);
    static void setFloat(int location, float v);
    static void setVec2(int location, float x, float y);

private:
    unsigned id_ = 0;
    bool linked_ = false;
};

} // namespace fw
