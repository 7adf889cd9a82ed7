/*
 * Holds a fixed table of hints and answers questions about it from the progress list. A caller can
 * filter the table with done, show a secret's first line, and later pass that same line to
 * hintAfter for the second. The line's text is thus the only link between the two steps, and
 * nothing about the conversation is stored here.
 */
#include "game/scenes/towns/OnibabaSecrets.h"

#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts::onibaba {

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. First lines must differ, since hintAfter searches by them: the two tanuki
// town entries are told apart only by "i've_heard" and "i_remember".
const std::vector<Secret>& secrets()
{
    static const std::vector<Secret> table = {
        {{"Neko04"}, "(i've_heard<something_about_warashi_plains...)", "(kids<don't_watch_where_they_walk!)"},
        {{"Field 02 SECRET"}, "(i've_heard<something_about_doro_field...)",
         "(follow<the_clouds_into_the_sky_for_a_bath.)"},
        {{"Forest 01 SECRET"}, "(i've_heard<something_about_kappa_bashi_forest...)",
         "(beyond<the_bell_are_just_more_trees)"},
        {{"Neko13"}, "(i've_heard<something_about_kasa_kasa_grove...)", "(keep<an_umbrella_with_you_at_all_times.)"},
        {{"Neko16", "Tape05", "Forest 02 Beat"}, "(i've_heard<something_about_jinmenju_woods...)",
         "(kappas<push_but_they_don't_lift)"},
        {{"Neko19"}, "(i've_heard<something_about_tanuki_town...)", "(people<really_need_to_lock_their_doors!)"},
        {{"Town 01 SECRET"}, "(i_remember<something_about_tanuki_town...)", "(generous<folk_quickly_leave_town!)"},
        {{"Town 02 Beat"}, "(i've_heard<something_about_kage_village...)", "(only<real_things_cast_shadows!)"},
        {{"Neko26", "Neko27", "Neko28"}, "(i've_heard<something_about_nori_nori_beach...)", "(riding<the_waves_rocks)"},
        {{"Neko30"}, "(i've_heard<something_about_ryuto_pier...)", "(try_to<be_in_high_spirits)"},
        {{"Neko33", "Neko35", "Neko34", "Tape12"}, "(i_remember<something_about_chochin_cave...)",
         "(one_end<is_just_another_start!)"},
        {{"Cave 02 SECRET"}, "(i've_heard<something_about_nurikabe_cave...)", "(one_end<is_not_really_the_end)"},
        {{"Neko43"}, "(i've_heard<something_about_onbu_onsen...)", "(don't_let<things_keep_you_down!)"},
        {{"Tape14"}, "(i've_heard<something_about_kotengu_volcano...)", "(there's_a<switch_up_at_the_end)"},
        {{"Neko46"}, "(i've_heard<something_about_giri_giri_pass...)", "(challenge<yourself,_you'll_be_rewarded!)"},
        {{"Tape17"}, "(i've_heard<something_about_daitengu_mountain...)", "(be_all<in,_or_all_out)"},
        {{"Tape19"}, "(i've_heard<something_about_haikyo_house...)", "(a_guided<fool_will_never_find_it)"},
        {{"Visited Akaname"}, "(i_remember<_an_old_bathhouse...)", "(it_was<just_west_of_here!)"},
        {{"Garden Unlocked"}, "(have_you<been_to_the_temple_gardens?)", "(the_front<entrance_is_closed_off_now!)"},
    };
    return table;
}

const Secret& outOfSecrets()
{
    // Kept out of the table because its empty flag list would make done return true for it.
    static const Secret fallback{{}, "(now<what_was_it_again...)", "(seems<i'm_out_of_secrets)"};
    return fallback;
}

bool done(const Secret& secret)
{
    // One missing flag is enough to fail. With "Neko16" and "Tape05" listed but not "Forest 02
    // Beat", the jinmenju secret is still not done.
    for (const char* flag : secret.flags)
        if (!progress::listHas(progress::GameList, flag)) return false;
    return true;
}

const char* hintAfter(const std::string& firstLine)
{
    // Compares whole texts, exactly. "(i_remember<something_about_tanuki_town...)" passes over the
    // "Neko19" entry, matches "Town 01 SECRET" and gives "(generous<folk_quickly_leave_town!)".
    for (const Secret& s : secrets())
        if (firstLine == s.firstLine) return s.secondLine;
    // The fallback needs its own test because the loop does not cover it.
    if (firstLine == outOfSecrets().firstLine) return outOfSecrets().secondLine;
    // Callers must check for null before using the result as text.
    return nullptr;
}

} // namespace scripts::onibaba
