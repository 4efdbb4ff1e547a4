# The saved grid file (no Qt).
add_library(quorvane_grapher_file STATIC
  SavedGridRecord.cpp
  SavedGridFile.cpp)
target_link_libraries(quorvane_grapher_file PUBLIC quorvane_platform_api quorvane_platform_files)

# The grid command of quorvane-cli.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/cli)

# Zoom, bounds texts, the Set Bounds rules and the window's part of a saved grid (no Qt).
add_library(quorvane_grapher_zoom STATIC
  BoundsText.cpp
  ZoomBounds.cpp
  ZoomGridLink.cpp
  ZoomLimits.cpp
  ZoomMarker.cpp
  ZoomMessages.cpp
  ZoomModel.cpp
  SetBoundsInput.cpp
  SavedGridRows.cpp)
target_link_libraries(quorvane_grapher_zoom PUBLIC quorvane_grapher_model quorvane_grapher_file quorvane_engine)

# The Set Bounds dialog.
if(QUORVANE_WITH_QT)
  add_library(quorvane_grapher_dialogs STATIC SetBoundsDialog.cpp)
  set_target_properties(quorvane_grapher_dialogs PROPERTIES AUTOMOC ON)
  target_link_libraries(quorvane_grapher_dialogs PUBLIC quorvane_grapher_zoom quorvane_platform_qt Qt6::Widgets)
endif()
