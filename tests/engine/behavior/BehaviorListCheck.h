#pragma once
// The data-against-code check of a behaviour list: every behaviour's class
// is registered, and every attribute the data can set (all but hidden ones)
// reaches a declared field of a script of that class, through its name map
// as the runtime resolves it. Run it over any behaviors.xml:
//
//     EXPECT_THAT(brisane::test::checkBehaviorList(path), testing::IsEmpty());

#include <string>
#include <vector>

namespace brisane::test {

// One line per fault, naming the behaviour and what is missing; empty when
// the list and the code agree. An unreadable or malformed file is a fault.
std::vector<std::string> checkBehaviorList(const std::string& behaviorsXmlPath);

} // namespace brisane::test
