# Report list benchmarks: our list against QStandardItemModel + QTreeView, and PDF printing.
add_executable(bench_reportlist ${CMAKE_CURRENT_LIST_DIR}/bench_reportlist.cpp)
target_link_libraries(bench_reportlist PRIVATE
    zumvo_reportlist Qt6::Widgets Qt6::PrintSupport benchmark::benchmark
    zumvo_warnings zumvo_qt_defs)
