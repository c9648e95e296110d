# The desktop program's punch benchmark (see gui-punch-bench.cpp); run by
# benchmarks/gui-bench.sh.
add_executable(gui_punch_bench gui-punch-bench.cpp)
target_link_libraries(gui_punch_bench PRIVATE clockmark_mainwindow clockmark_settings
  Qt6::Widgets clockmark_common)

# The report window's benchmark (see gui-report-bench.cpp).
add_executable(gui_report_bench gui-report-bench.cpp)
target_link_libraries(gui_report_bench PRIVATE clockmark_mainwindow clockmark_report
  clockmark_settings Qt6::Widgets clockmark_common)
add_dependencies(gui_report_bench clockmark-report-chart)

# The start-up floor: the main window's form in a bare Qt program, with the
# one widget of its own the form holds (the date field).
add_executable(bare_dialog bare-dialog.cpp ${PROJECT_SOURCE_DIR}/resources/forms/ClockmarkDlg.ui
  ${PROJECT_SOURCE_DIR}/src/dialogs/DateField.cpp ${PROJECT_SOURCE_DIR}/src/dialogs/DateField.h)
set_target_properties(bare_dialog PROPERTIES AUTOUIC ON
  AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources/forms)
target_include_directories(bare_dialog PRIVATE ${PROJECT_SOURCE_DIR}/src/dialogs)
target_link_libraries(bare_dialog PRIVATE Qt6::Widgets clockmark_common clockmark_ledger)
