#pragma once

#include <string>

#include "ui/DisplayMetrics.h"

class QMdiSubWindow;
class QScreen;
class QWidget;

namespace quorvane {

class SessionSettings;

// The display as the program sees it: the screen's size in logical pixels and its twips per pixel
// from its logical dots per inch. A null screen gives the 1024 x 768 display at 15 twips per pixel.
DisplayMetrics displayMetricsOf(const QScreen* screen);

// Every screen's Load: maximised on a display at most 7200 twips high, otherwise centred in the
// main window's client area with its top not above it.
void PlaceScreen(QMdiSubWindow* screen, const SessionSettings& settings);
// The same rule for a top-level dialog (the About box), centred over the given client area.
void PlaceScreen(QWidget* dialog, const QWidget* clientArea, const SessionSettings& settings);

// Every screen's Resize: the first time a kind of screen is in normal window state, it is centred
// as above. Each kind is centred once per run.
void CentreOnce(QMdiSubWindow* screen, SessionSettings& settings, const std::string& screenKind);

// Title and welcome screens: on a display that is not 15 twips per pixel, every child widget tagged
// "CheckTwips" (property "tag") is set not to stretch (property "stretch") and is centred on the form
// at its own size hint.
void FitPictures(QWidget* form, const SessionSettings& settings);

}  // namespace quorvane
