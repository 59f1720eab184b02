#include "cli/not_counted_lines.h"
#include "cli/output.h"

#include <gtest/gtest.h>
#include <sstream>

namespace hourvane::cli {
namespace {

struct Printed {
    std::string out;
    std::string err;
    int status = 0;
};

// Prints an outcome after the lines not counted that `notCounted` gives
// (file, line, reason), as a run of the program reports them.
struct NotCountedRow {
    std::string_view file;
    std::uint64_t line;
    std::string_view reason;
};

Printed PrintOf(const Outcome &outcome, Form form,
                std::initializer_list<NotCountedRow> notCountedRows = {}) {
    std::ostringstream out;
    std::ostringstream err;
    NotCountedLines notCounted(form, err);
    for (const NotCountedRow &row : notCountedRows) {
        notCounted.add(row.file, row.line, row.reason);
    }
    notCounted.flush();
    const int status =
        Print(outcome, {form, "Usage: hourvane-cli sum [FILE...]\n", notCounted, out, err});
    return {out.str(), err.str(), status};
}

// The named lines a subcommand of several results prints, and the same
// names in its JSON object, in their order.
TEST(NamedLinesTest, PrintsEachValueAfterItsName) {
    const Answer answer = NamedLines({{"total", "7:16:15"}, {"lines", "3"}});
    const Printed plain = PrintOf(answer, Form::Plain);
    EXPECT_EQ(plain.out, "total 7:16:15\nlines 3\n");
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.status, kSucceeded);
    EXPECT_EQ(PrintOf(answer, Form::Json).out, "{\"total\": \"7:16:15\", \"lines\": \"3\"}\n");
}

// A value without one has no line in plain form, and is null in JSON, so
// that the object has every name whatever the input; a count and a yes/no
// fact are a number and a truth value in JSON.
TEST(NamedLinesTest, LeavesOutTheLineOfNoValueAndWritesEachKind) {
    const Answer answer = NamedLines({{"total", "0:00:00"},
                                      {"average", NoValue{}},
                                      {"lines", std::int64_t{0}},
                                      {"leap_year", true}});
    const Printed plain = PrintOf(answer, Form::Plain);
    EXPECT_EQ(plain.out, "total 0:00:00\nlines 0\nleap_year yes\n");
    EXPECT_EQ(PrintOf(answer, Form::Json).out,
              R"({"total": "0:00:00", "average": null, "lines": 0, "leap_year": true})"
              "\n");
}

// A refusal goes to standard error in either form, so that standard output
// holds results alone: its box's title and message, or in JSON one object
// of the same.
TEST(RefusalTest, PrintsTheBoxOnStandardError) {
    const Refusal refusal{.message = "No Negative Values", .title = "Reminder"};
    const Printed plain = PrintOf(refusal, Form::Plain);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, "Reminder: No Negative Values\n");
    EXPECT_EQ(plain.status, kRefused);

    const Printed json = PrintOf(refusal, Form::Json);
    EXPECT_EQ(json.out, "");
    EXPECT_EQ(
        json.err,
        R"({"error": {"kind": "refused", "title": "Reminder", "message": "No Negative Values"}})"
        "\n");
    EXPECT_EQ(json.status, kRefused);
}

// A counted result is printed whatever was left out; the lines not counted
// go to standard error in plain form and into the object in JSON, each file
// named as given, and either makes the status 1, as a result too large does.
TEST(CountedAnswerTest, PrintsTheResultAndTheLinesNotCounted) {
    const CountedAnswer counted{NamedLines({{"total", "1:30:00"}})};
    const std::initializer_list<NotCountedRow> rows = {
        {"a.txt", 2, "comma: use a period as the decimal point"},
        {"-", 1, "unit \"d\" twice"},
        {"a.txt", 7, "period without digits"}};

    const Printed plain = PrintOf(counted, Form::Plain, rows);
    EXPECT_EQ(plain.out, "total 1:30:00\n");
    EXPECT_EQ(plain.err, "a.txt:2: comma: use a period as the decimal point\n"
                         "-:1: unit \"d\" twice\n"
                         "a.txt:7: period without digits\n");
    EXPECT_EQ(plain.status, kRefused);

    const Printed json = PrintOf(counted, Form::Json, rows);
    EXPECT_EQ(
        json.out,
        R"({"total": "1:30:00", "not_counted": [)"
        R"({"file": "a.txt", "line": 2, "reason": "comma: use a period as the decimal point"}, )"
        R"({"file": "-", "line": 1, "reason": "unit \"d\" twice"}, )"
        R"({"file": "a.txt", "line": 7, "reason": "period without digits"}]})"
        "\n");
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(json.status, kRefused);
}

TEST(CountedAnswerTest, StatusIsZeroOnlyWhenEverythingWasCountedAndShown) {
    const Answer total = NamedLines({{"total", "0:00:00"}});
    EXPECT_EQ(PrintOf(CountedAnswer{total}, Form::Plain).status, kSucceeded);
    const Printed json = PrintOf(CountedAnswer{total}, Form::Json);
    EXPECT_EQ(json.out, "{\"total\": \"0:00:00\", \"not_counted\": []}\n");
    EXPECT_EQ(json.status, kSucceeded);

    const CountedAnswer tooLarge{NamedLines({{"total", "too large"}}), false};
    const Printed plain = PrintOf(tooLarge, Form::Plain);
    EXPECT_EQ(plain.out, "total too large\n");
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.status, kRefused);
    EXPECT_EQ(PrintOf(tooLarge, Form::Json).status, kRefused);

    // An answer of no values still makes a valid object.
    EXPECT_EQ(PrintOf(CountedAnswer{}, Form::Json).out, "{\"not_counted\": []}\n");
}

// A reason made while reading, as a row's field before the reader's reason,
// is kept by the lines for JSON, so that the text it was made in may go.
TEST(NotCountedLinesTest, KeepsTheReasonsMadeWhileReading) {
    std::ostringstream err;
    NotCountedLines notCounted(Form::Json, err);
    for (const std::uint64_t line : {2, 5}) {
        std::string made = "in: hour past 23";
        notCounted.addMade("week.txt", line, made);
        made.assign(made.size(), 'x');
    }
    std::ostringstream json;
    notCounted.writeJson(json);
    EXPECT_EQ(json.str(), R"([{"file": "week.txt", "line": 2, "reason": "in: hour past 23"}, )"
                          R"({"file": "week.txt", "line": 5, "reason": "in: hour past 23"}])");
    EXPECT_EQ(err.str(), "");
}

// A counted result the counted lines cannot give: the lines not counted as
// beside a result, then the message alone on standard error, nothing on
// standard output, status 1; in JSON one object on standard error holding
// the error and the lines not counted.
TEST(CountedRefusalTest, PrintsTheLinesNotCountedAndTheMessageOnStandardError) {
    const CountedRefusal refused{
        {.message = "Weekly overtime needs a date on every row", .title = "Timesheet"}};
    const std::initializer_list<NotCountedRow> rows = {{"week.txt", 3, "in: hour past 23"}};

    const Printed plain = PrintOf(refused, Form::Plain, rows);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, "week.txt:3: in: hour past 23\n"
                         "Weekly overtime needs a date on every row\n");
    EXPECT_EQ(plain.status, kRefused);

    const Printed json = PrintOf(refused, Form::Json, rows);
    EXPECT_EQ(json.out, "");
    EXPECT_EQ(json.err,
              R"({"error": {"kind": "refused", "title": "Timesheet", )"
              R"("message": "Weekly overtime needs a date on every row"}, )"
              R"("not_counted": [{"file": "week.txt", "line": 3, "reason": "in: hour past 23"}]})"
              "\n");
    EXPECT_EQ(json.status, kRefused);
}

// Input that cannot be read is a usage error in either form: nothing on
// standard output, and on standard error the reason and the usage, or in
// JSON one object of the reason alone.
TEST(UnreadableInputTest, PrintsTheReasonAndTheUsage) {
    const UnreadableInput unreadable{"week.txt: No such file or directory"};
    const Printed plain = PrintOf(unreadable, Form::Plain);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, "hourvane-cli: week.txt: No such file or directory\n"
                         "Usage: hourvane-cli sum [FILE...]\n");
    EXPECT_EQ(plain.status, kUsageError);

    const Printed json = PrintOf(unreadable, Form::Json);
    EXPECT_EQ(json.out, "");
    EXPECT_EQ(json.err, R"({"error": {"kind": "usage", "title": "Usage Error", )"
                        R"("message": "week.txt: No such file or directory"}})"
                        "\n");
    EXPECT_EQ(json.status, kUsageError);
}

// A usage error's reason is one JSON string, whatever it holds; the usage
// is left to the plain form, which a person reads.
TEST(UsageErrorTest, IsOneLineOfJson) {
    std::ostringstream err;
    EXPECT_EQ(
        PrintUsageError("'pl\"us\n' is not a subcommand", "Usage: hourvane-cli\n", Form::Json, err),
        kUsageError);
    EXPECT_EQ(err.str(), R"({"error": {"kind": "usage", "title": "Usage Error", )"
                         R"("message": "'pl\"us\n' is not a subcommand"}})"
                         "\n");
}

} // namespace
} // namespace hourvane::cli
