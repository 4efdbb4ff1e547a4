# Tests of the saved grid file, the grid command, zoom and Set Bounds.
quorvane_add_test(grapher_savedgrid_test
  SOURCES SavedGridRecordTest.cpp SavedGridFileTest.cpp GridCommandsTest.cpp
  LIBS quorvane_grapher_file quorvane_grapher_cli)

quorvane_add_test(grapher_zoom_test
  SOURCES BoundsTextTest.cpp ZoomModelTest.cpp ZoomMarkerTest.cpp SetBoundsInputTest.cpp SavedGridRowsTest.cpp
  LIBS quorvane_grapher_zoom)

if(QUORVANE_WITH_QT)
  quorvane_add_test(grapher_setbounds_dialog_test
    SOURCES SetBoundsDialogTest.cpp
    LIBS quorvane_grapher_dialogs Qt6::Test)
endif()

# The zoom, Set Bounds and saved grids wired into Grapher windows opened from the menus.
if(QUORVANE_WITH_QT)
  quorvane_add_test(grapher_work_screen_test
    SOURCES GrapherZoomScreenTest.cpp GrapherSavedGridScreenTest.cpp
    LIBS quorvane_grapher_screen quorvane_shell quorvane_platform_files Qt6::Test)
endif()
