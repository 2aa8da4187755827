#include "engine/task.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>

namespace {

// Answers that come when the test says so, as a server's would come in a later turn.
struct LaterAnswers {
    std::deque<engine::coro::coroutine_handle<>> waiting;
    int next = 0;

    struct Answer {
        LaterAnswers& answers;
        int value = 0;
        bool await_ready() const noexcept { return false; }
        void await_suspend(engine::coro::coroutine_handle<> task) { answers.waiting.push_back(task); }
        int await_resume() { return value = ++answers.next; }
    };
    Answer ask() { return {*this}; }

    void answerOne() {
        auto task = waiting.front();
        waiting.pop_front();
        task.resume();
    }
};

engine::Task<int> Sum(LaterAnswers& answers, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += co_await answers.ask();
    co_return sum;
}

engine::Task<std::string> Report(LaterAnswers& answers, std::string& steps) {
    steps += "a";
    const int first = co_await Sum(answers, 2);
    steps += "b";
    const int second = co_await Sum(answers, 0);
    steps += "c";
    co_return std::to_string(first) + "/" + std::to_string(second);
}

engine::Task<> Fails(LaterAnswers& answers) {
    co_await answers.ask();
    throw std::runtime_error("refused");
}

engine::Task<> Recovers(LaterAnswers& answers, std::string& caught) {
    try {
        co_await Fails(answers);
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
}

TEST(Task, RunsOnlyWhenStartedAndGoesOnWhereEachAnswerCame) {
    LaterAnswers answers;
    std::string steps;
    auto task = Report(answers, steps);
    EXPECT_EQ(steps, "");
    task.start();
    EXPECT_EQ(steps, "a");
    ASSERT_EQ(answers.waiting.size(), 1u);
    answers.answerOne();
    EXPECT_FALSE(task.done());
    answers.answerOne();
    // A nested task that never waits finishes within its awaiter's step.
    EXPECT_EQ(steps, "abc");
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result(), "3/0");
}

TEST(Task, AnExceptionReachesTheTaskThatAwaitsAndTheTop) {
    LaterAnswers answers;
    std::string caught;
    auto recovering = Recovers(answers, caught);
    recovering.start();
    answers.answerOne();
    ASSERT_TRUE(recovering.done());
    EXPECT_EQ(caught, "refused");
    EXPECT_NO_THROW(recovering.result());

    auto failing = Fails(answers);
    failing.start();
    answers.answerOne();
    ASSERT_TRUE(failing.done());
    EXPECT_THROW(failing.result(), std::runtime_error);
}

engine::Task<int> One() { co_return 1; }

engine::Task<int> ManyThatFinishAtOnce(int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += co_await One();
    co_return sum;
}

TEST(Task, TasksThatFinishAtOnceDoNotDeepenTheStack) {
    // Each awaited task resumed its awaiter from its end, this would nest a
    // million frames deep and overflow the stack.
    auto task = ManyThatFinishAtOnce(1'000'000);
    task.start();
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result(), 1'000'000);
}

TEST(Task, DestroyingAWaitingTaskDropsItsRest) {
    LaterAnswers answers;
    std::string steps;
    {
        auto task = Report(answers, steps);
        task.start();
    }
    // Whatever would have resumed it is told not to; the frames are gone (the sanitizers check).
    answers.waiting.clear();
    EXPECT_EQ(steps, "a");
}

}  // namespace
