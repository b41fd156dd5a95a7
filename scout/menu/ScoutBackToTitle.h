#pragma once

// The first scout's back key: it asks whether to return to the title. A tutorial page on screen
// would otherwise cover the question, so the window joins the tutorial's layer then.

class CommonManager;
class WindowBackToTitle;

WindowBackToTitle* OpenScoutBackToTitle(CommonManager* manager);
