<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>此登录方式尚未设置。</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple 未返回登录令牌。</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>无法打开浏览器进行登录。</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>登录未能收到 Google 的回应。</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>你可以关闭此页面并返回 KIRUN。</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>通过 Apple 继续</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>通过 Google 继续</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>通过 LinkedIn 继续</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>我接受[使用条款](%1)和[隐私政策](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>受邀参加对话？打开邀请中的链接即可，无需登录。</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>语言不同。</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>对话相通。</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>请在浏览器中完成登录。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
