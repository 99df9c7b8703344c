# The Compare page's responsiveness while it compares a long file list.
add_executable(bench_compare_page ${CMAKE_CURRENT_LIST_DIR}/bench_compare_page.cpp)
target_compile_definitions(bench_compare_page PRIVATE
    ZUMVO_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
target_link_libraries(bench_compare_page PRIVATE
    zumvo_app zumvo_pages Qt6::Widgets benchmark::benchmark zumvo_warnings zumvo_qt_defs)

# The Statistics page's responsiveness while it analyses a 100 MB page.
add_executable(bench_statistic_page ${CMAKE_CURRENT_LIST_DIR}/bench_statistic_page.cpp)
target_link_libraries(bench_statistic_page PRIVATE
    zumvo_pages Qt6::Widgets benchmark::benchmark zumvo_warnings zumvo_qt_defs)
# The window showing a large page, against the report run of the same page (window_page.sh).
add_executable(window_page ${CMAKE_CURRENT_LIST_DIR}/window_page.cpp)
target_link_libraries(window_page PRIVATE zumvo_pages Qt6::Widgets zumvo_warnings zumvo_qt_defs)
