<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>通话已经开始，无法再改期或取消。</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>通话已被取消。</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>请选择未来 90 天内的时间。</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>此通话已不存在。</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>只有安排通话的人才能更改。</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>没有网络连接。请检查网络后重试。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>我接受使用条款和隐私政策</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>已勾选</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未勾选</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>我接受[使用条款](%1)和[隐私政策](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>对话已结束</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>你的对话伙伴</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>没有任何录音。对话已为你们双方结束：此链接已失效，下次对话需要新的链接。</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>没有任何录音。此链接还能使用 5 分钟：你可以回到对话中。</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>自己给任何人打电话，各说各的语言</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 种语言，以生动的声音翻译</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 邀请你进行对话</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>说%1 · 无需账号</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>已有 KIRUN 账号？</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>你的语言</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>无需翻译</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>你和%1说同一种语言</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>谁为你的翻译配音</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>点按试听</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>声音 %1，试听</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>房间密码</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>密码错误。请向%1确认。</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>允许%1保存本次对话的文字</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>没有网络连接</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>请检查网络后重试。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>通过 LinkedIn 继续</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>通过 Apple 登录</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>通过 Google 继续</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>你的通话</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 邀请你交谈</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>每个人说自己的语言——KIRUN 用声音翻译。</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>按你的时间</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>加入对话</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>你将说哪种语言？</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>通话已在你的日程中</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>使用 LinkedIn 登录——这次通话会在日程中等你。</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>请输入你的名字</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>选择你的语言</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>请输入房间密码</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>组织者</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>无法读取房间。</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2 那边是 %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n 天后。开始前 10 分钟开放入场。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n 小时后。开始前 10 分钟开放入场。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n 分钟后。开始前 10 分钟开放入场。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>你会来吗？</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>我会来</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>去不了</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>组织者已知晓。你可以更改回答。</translation>
    </message>
</context>
</TS>
