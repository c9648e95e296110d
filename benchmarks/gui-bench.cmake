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
