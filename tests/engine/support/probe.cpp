/*
 * Gives the members of Row and Probe the string names by which described data reaches them; the
 * operation names "add" and "set_label" are the ones the button binding tests write in their scene
 * files.
 */
#include "probe.hpp"

namespace eng::test {

ENG_DESCRIBE(Row, void) {
    t.field("num", &Row::num);
    t.field("weight", &Row::weight);
}

ENG_DESCRIBE(Probe, Component) {
    t.field("flag", &Probe::flag);
    t.field("count", &Probe::count);
    t.field("big", &Probe::big);
    t.field("ratio", &Probe::ratio);
    t.field("label", &Probe::label);
    t.field("offset", &Probe::offset);
    t.field("tint", &Probe::tint);
    t.field("mood", &Probe::mood);
    t.field("picture", &Probe::picture);
    t.field("rows", &Probe::rows);
    t.field("levels", &Probe::levels);
    t.field("target", &Probe::target);
    t.field("peer", &Probe::peer);
    t.op("add", &Probe::add);
    t.op("set_label", &Probe::set_label);
}

}  // namespace eng::test
