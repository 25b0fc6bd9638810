<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>仅链接</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>通话已安排</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>链接已就绪</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>对方时间 %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>该通话也在%1的日程中。我们会在开始前10分钟提醒你们两位。</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>来KIRUN聊聊吧，带实时翻译</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>还没有安排通话。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>安排通话</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>发送邀请</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>链接会在开始前10分钟开放进入。我们会通过推送提醒你。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>%1分钟后</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>对方 %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>使用KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>未使用KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1邀请你进行带实时翻译的通话：%2（%3）。每个人都说自己的语言。</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>下一个通话</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>通话链接</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>会参加</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>更改通话</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>前几天</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>后几天</translation>
    </message>
</context>
</TS>
