<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>无法断开连接。请重试。</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>此代码不属于你的账户。请在 %1 上打开“对话”，然后重新扫描。</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>无法连接。请重试。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>已连接：%1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>扫描 %1 上的代码：在浏览器中打开“对话”。</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>较早的消息将无法再在此处或浏览器中打开。要重新开始吗？</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>要连接此浏览器吗？</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>要连接 %1 吗？</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>已关联的浏览器</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>你的消息由另一台设备上的密钥保护。请在 %1 上打开“个人资料 → 消息”，然后输入此代码：</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>显示代码</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>消息以加密方式保存：只有你和你的收信人可以打开。由 AI 自动翻译。没有人会阅读你的消息。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>输入浏览器中显示的代码</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>来自你其他设备的消息无法到达这里</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>它们被另一台设备上的密钥锁定。请用代码连接此设备：在 %1 上打开“个人资料 → 消息”。或者用新密钥重新开始。</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>用代码连接</translation>
    </message>
</context>
</TS>
