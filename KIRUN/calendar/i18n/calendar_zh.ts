<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>你的日历</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>日历暂时没有响应，请稍后再试。</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>你这个时间已有安排</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>你这一天没有安排</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>忙碌 %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>空闲 %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>显示我的日历</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>只显示忙碌或空闲，不显示会议标题</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google 日历</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>规划通话时会显示你何时忙碌，但不会显示会议名称。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>连接 Google 日历</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>目前无法连接，请稍后再试。</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>不连接 Google 时，KIRUN 自己的日历依然可用：你的所有通话都在其中。</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>请在 Google 中勾选日历访问权限，否则无法显示。</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>无法连接日历，请重试。</translation>
    </message>
</context>
</TS>
