# The desktop program's punch benchmark (see gui-punch-bench.cpp); run by
# benchmarks/gui-bench.sh.
add_executable(gui_punch_bench gui-punch-bench.cpp)
target_link_libraries(gui_punch_bench PRIVATE clockmark_mainwindow clockmark_settings
  Qt6::Widgets clockmark_common)
