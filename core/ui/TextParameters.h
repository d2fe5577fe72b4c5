#pragma once

namespace fennow {

/// The text sizes of one class of screen.
struct TextParameters {
    void initForPC() { *this = {.ScopeSize = 20, .WordsTextSize = 15, .TaskPanelTextSize = 15}; }
    void initForTablets() { *this = {.ScopeSize = 20, .WordsTextSize = 20, .TaskPanelTextSize = 20}; }
    void initForPhones() { *this = {.ScopeSize = 20, .WordsTextSize = 30, .TaskPanelTextSize = 30}; }

    int ScopeSize = 0;
    int WordsTextSize = 0;
    int TaskPanelTextSize = 0;
};

} // namespace fennow
